// The desktop session without a window: where start-up finds its settings, what a load takes
// and asks, where the dialogs open, and what Generate Map hands to the run and says after it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/AsUnprivileged.h"
#include "common/FirstRunRecord.h"
#include "common/ScratchFolder.h"
#include "generation/CheckRecord.h"
#include "settings/ConfigFile.h"
#include "settings/FileError.h"
#include "ui/DesktopSession.h"

namespace terrivox::testkit {
namespace {

namespace fs = std::filesystem;

// Takes sizeof s raw bytes with an explicit length, so zero bytes inside the record don't cut the
// string short. Comparing two images therefore covers every field, including those no check names.
std::string ImageOf(const TMapSettings& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// The other fields keep their first-run values, so the description acts as a tag: whichever text
// turns up in a session tells which file was read.
TMapSettings Described(const char* text) {
    TMapSettings s = FirstRunRecord();
    s.MapDesc.assign(text);
    return s;
}

class DesktopSessionTest : public ::testing::Test {
protected:
    // config/terrivox32 is left out on purpose of the folders made here: a test that needs it
    // makes it, and another checks that the session does. Folder paths end in a slash because file
    // names are appended to them directly, as in ProgramFolder + "Default.vxp".
    DesktopSessionTest() {
        for (const char* f : {"bin", "config", "home", "share"}) fs::create_directory(Folder / f);
        places.ProgramFolder = Folder / "bin/";
        places.ConfigFolder = Folder / "config/terrivox32/";
        places.HomeFolder = Folder / "home/";
        places.InstalledDefault = Folder / "share/Default.vxp";
    }
    ScratchFolder Folder;
    TConfigPlaces places;
};

TEST_F(DesktopSessionTest, StartUpTakesTheFirstDefaultVxpFound) {
    fs::create_directories(places.ConfigFolder);
    const std::string program = places.ProgramFolder + "Default.vxp";
    const std::string user = places.ConfigFolder + "Default.vxp";
    struct TCase {
        std::vector<std::string> files;  // which Default.vxp files there are
        const char* taken;               // the description of the one taken; nullptr for none
    };
    // Each row drops the file that won the row before, so the next place in the order has to win:
    // program folder, then configuration folder, then the installed file, then nothing.
    const TCase cases[] = {
        {{program, user, places.InstalledDefault}, "beside the program"},
        {{user, places.InstalledDefault}, "the user's"},
        {{places.InstalledDefault}, "installed"},
        {{}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.taken ? c.taken : "none");
        // The cases share one scratch folder, and a file left from an earlier row would win the
        // later ones. Removing a file that isn't there is no error, so the first pass needs no
        // special case.
        for (const std::string& f : {program, user, places.InstalledDefault}) fs::remove(f);
        // The two arrays run in parallel: names[i] is the description written into all[i]. Keep
        // their order the same, or the expected texts point at the wrong files.
        const char* names[] = {"beside the program", "the user's", "installed"};
        const std::string all[] = {program, user, places.InstalledDefault};
        for (const std::string& f : c.files)
            for (int i = 0; i < 3; ++i)
                if (f == all[i]) WriteConfigFile(Described(names[i]), f);
        ui::TDesktopSession session(places, 1);
        const ui::TDesktopSession::TStartupRead start = session.ReadStartup("");
        EXPECT_EQ(start.Found, c.taken != nullptr);
        if (!c.taken) continue;
        EXPECT_EQ(start.Read.Error, "");
        // ReadStartup only returns what it read; the session's own settings change here, which is
        // why the description is checked after this call.
        session.Take(start.Read);
        EXPECT_EQ(session.Settings().MapDesc.str(), c.taken);
    }
    // A file named on the command line comes first, and reading takes nothing by itself.
    WriteConfigFile(Described("named"), Folder / "named.vxp");
    ui::TDesktopSession session(places, 1);
    const ui::TDesktopSession::TStartupRead start = session.ReadStartup(Folder / "named.vxp");
    EXPECT_TRUE(start.Found);
    EXPECT_EQ(start.Read.Record.MapDesc.str(), "named");
    // The session still holds the all-zero record it was built with, although the named file was
    // read without trouble.
    EXPECT_EQ(ImageOf(session.Settings()), ImageOf(ZeroSettings()));
}

TEST_F(DesktopSessionTest, ValuesOutsideTheirRangesAreListedInTheQuestion) {
    // Six values are out of range, but the question spells out five and sums up the last, Diff[2],
    // as "and 1 more". The expected order is also not the order of these assignments. ShowWarnings
    // = 0 is a legal value and serves the switch check further down.
    TMapSettings odd = Described("odd");
    odd.LandWater = 101;
    odd.NumberOfPlayers = 9;
    odd.ResGoldMine = -1;
    odd.Controller[3] = 77;
    odd.Diff[1] = 11;
    odd.Diff[2] = 12;
    odd.ShowWarnings = 0;
    WriteConfigFile(odd, Folder / "odd.vxp");
    ui::TDesktopSession session(places, 1);
    const ui::TConfigRead load = session.Read(Folder / "odd.vxp");
    // Values out of range are no read error: Error stays empty and only Question is filled, which
    // leaves the decision to the user.
    EXPECT_EQ(load.Error, "");
    EXPECT_EQ(load.Question,
              "'odd.vxp' holds values outside their ranges:\n"
              "NumberOfPlayers is 9 (0 to 8)\n"
              "LandWater is 101 (0 to 100)\n"
              "Controller[3] is 77 (not one of its values)\n"
              "ResGoldMine is -1 (0 to 127)\n"
              "Diff[1] is 11 (0 to 10)\n"
              "and 1 more\n\n"
              "OK loads it as it is; Cancel keeps the settings you have.");
    // The same file read for start-up ends in a different sentence, since at that point there are
    // no earlier settings for Cancel to keep.
    EXPECT_NE(session.Read(Folder / "odd.vxp", ui::TDesktopSession::TReadFor::Start)
                  .Question.find("Cancel starts with the first-run settings."),
              std::string::npos);
    // Taken as it stands, switches from its bytes.
    session.Take(load);
    // Nothing is clamped on the way in: LandWater stays 101 and Diff[2] stays 12. Compensate is on
    // because the record was built from the first-run one.
    EXPECT_EQ(ImageOf(session.Settings()), ImageOf(odd));
    EXPECT_FALSE(session.ShowWarnings());
    EXPECT_TRUE(session.Compensate());
    // A record in range asks nothing.
    WriteConfigFile(FirstRunRecord(), Folder / "plain.vxp");
    EXPECT_EQ(session.Read(Folder / "plain.vxp").Question, "");
}

TEST_F(DesktopSessionTest, TheSwitchesWriteTheirBytesAndTheFirstRunSetsBothOn) {
    ui::TDesktopSession session(places, 1);
    session.TakeFirstRun();
    EXPECT_EQ(ImageOf(session.Settings()), ImageOf(FirstRunRecord()));
    session.SetShowWarnings(false);
    session.SetCompensate(false);
    EXPECT_EQ(session.Settings().ShowWarnings, 0);
    EXPECT_EQ(session.Settings().Compensate, 0);
    session.SetCompensate(true);
    EXPECT_EQ(session.Settings().Compensate, 1);
    // Turning Compensate back on must not touch the other switch, so the two bytes are shown to be
    // independent.
    EXPECT_FALSE(session.ShowWarnings());
    session.TakeFirstRun();
    EXPECT_TRUE(session.ShowWarnings());
}

TEST_F(DesktopSessionTest, TheDialogsOpenWhereTheUserMayWrite) {
    ui::TDesktopSession session(places, 1);
    // As long as the program folder can be written, it wins over the other places. The mode
    // changes below take that away and open the other two folders to an ordinary user.
    EXPECT_EQ(session.SettingsFolder(), places.ProgramFolder);
    ::chmod(places.ProgramFolder.c_str(), 0555);
    ::chmod((Folder / "config").c_str(), 0777);
    ::chmod((Folder / "home").c_str(), 0777);
    std::string installed, noConfig;
    {
        // Root may write regardless of permission bits, so the check means something only under
        // another user. Both answers are collected inside this block and compared after it.
        AsUnprivileged user;
        if (!user.Works()) GTEST_SKIP() << "cannot leave root to see the permission bits act";
        installed = session.SettingsFolder();
        // With no configuration folder to try, the choice has to fall through to the home folder.
        TConfigPlaces homeless = places;
        homeless.ConfigFolder.clear();
        noConfig = ui::TDesktopSession(homeless, 1).SettingsFolder();
    }
    // The configuration folder is made on the way.
    EXPECT_EQ(installed, places.ConfigFolder);
    EXPECT_TRUE(fs::is_directory(places.ConfigFolder));
    EXPECT_EQ(noConfig, places.HomeFolder);
}

TEST_F(DesktopSessionTest, GenerateHandsTheRunTheRecordAndSaysWhatWentWrong) {
    ui::TDesktopSession session(places, 7);
    session.TakeFirstRun();
    session.SetCompensate(false);
    ASSERT_EQ(session.SetFairestOf("12"), "");
    session.SetSymmetry(TSymmetry::HalfTurn);
    const std::string path = Folder / "map.pud";
    // The expectations inside the callback would pass unnoticed if it were never called, so the
    // calls are counted and checked afterwards.
    int runs = 0;
    EXPECT_EQ(session.Generate(path,
                               [&](const ui::TGenerateRequest& r) {
                                   ++runs;
                                   // Addresses are compared, not values: the run must work on the
                                   // session's own record and generator rather than on copies.
                                   EXPECT_EQ(&r.Settings, &session.Settings());
                                   EXPECT_EQ(&r.Random, &session.Random());
                                   EXPECT_TRUE(r.Options.ShowWarnings);
                                   EXPECT_FALSE(r.Options.Compensate);
                                   EXPECT_EQ(r.Options.Symmetry, TSymmetry::HalfTurn);
                                   EXPECT_EQ(r.Path, path);
                                   EXPECT_EQ(r.Candidates, 12);
                               }),
              "");
    EXPECT_EQ(runs, 1);
    // The name field is expected to hold at most the first 50 characters. A shorter path comes
    // back whole from substr, so the check holds wherever the scratch folder lies.
    EXPECT_EQ(session.Settings().MapFileName.str(), path.substr(0, 50));

    struct TCase {
        const char* name;
        std::function<void()> fault;
        std::string message;
    };
    // In the first row the message names the path given to Generate, while the missing folder
    // comes from the thrown error, which is about gone/x.pud. An empty message means that only the
    // field name MapSize is looked for.
    const TCase cases[] = {
        {"a map file that cannot be written",
         [&] { throw MakeFileError(ENOENT, Folder / "gone/x.pud", TFileUse::Write); },
         "Cannot write the map '" + path + "': the folder '" + Folder / "gone" +
             "' does not exist"},
        {"a refused record", [] { throw TRecordError("MapSize", 50, "a named size"); }, ""},
        {"a fault of ours", [] { throw std::logic_error("lost"); }, "Internal error: lost"},
    };
    // Taken after the successful run, so the map name is already in the record. The runs below use
    // the same path, and any difference would come from the fault.
    const std::string before = ImageOf(session.Settings());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message =
            session.Generate(path, [&](const ui::TGenerateRequest&) { c.fault(); });
        if (c.message.empty()) {
            EXPECT_NE(message.find("MapSize"), std::string::npos) << message;
        } else {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_EQ(ImageOf(session.Settings()), before);
    }
}

TEST_F(DesktopSessionTest, SeedAndCandidateCountTakeWholeNumbersInRange) {
    ui::TDesktopSession session(places, 1);
    EXPECT_EQ(session.SetSeed("4294967295"), "");
    EXPECT_EQ(session.Random().Seed(), 4294967295u);
    // 4294967295 is the largest 32-bit value; one more must be refused with a message instead of
    // wrapping to 0, and the seed set before has to survive.
    EXPECT_NE(session.SetSeed("4294967296"), "");
    EXPECT_EQ(session.Random().Seed(), 4294967295u);
    EXPECT_NE(session.SetFairestOf("0"), "");
    EXPECT_NE(session.SetFairestOf("10001"), "");
    // Both refused counts lie just outside 1 to 10000 and leave the starting count of 1 in place.
    EXPECT_EQ(session.FairestOf(), 1);
}

}  // namespace
}  // namespace terrivox::testkit
