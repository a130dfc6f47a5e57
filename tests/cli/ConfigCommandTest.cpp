/*
 * Runs the real tool's config commands in scratch folders and checks exit status, printed text and
 * the files left behind. Expected files are built in memory: a first-run record is changed field
 * by field, turned into bytes by ImageOf and compared with the whole file on disk. The tests share
 * no files, since each makes its own folder. In the cases here, bad arguments end with status 2
 * and file failures with 1, except for diff, where 1 means the files differ and 2 covers
 * unreadable files too.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/RunTerrivox.h"
#include "common/FirstRunRecord.h"
#include "common/ScratchFolder.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/Mayhem.h"

namespace terrivox {
namespace {

using testkit::HasLine;
using testkit::Lines;
using testkit::ReadBytes;
using testkit::TToolRun;
using testkit::RunTerrivox;
using testkit::ScratchFolder;
using testkit::WriteBytes;

// A settings file is the record's bytes and nothing else, so comparing these strings also covers
// reserved and unused bytes. The explicit size keeps zero bytes from ending the string.
std::string ImageOf(const TMapSettings& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

TMapSettings FirstRun() {
    TMapSettings s = testkit::FirstRunRecord();
    return s;
}

TEST(ConfigCommand, DefaultsWritesTheFirstRunRecord) {
    ScratchFolder folder;
    TToolRun r = RunTerrivox(folder.Path(), {"config", "defaults", "-o", "first.vxp"});
    ASSERT_EQ(r.Status, 0) << r.All();
    EXPECT_EQ(ReadBytes(folder / "first.vxp"), ImageOf(FirstRun()));
}

TEST(ConfigCommand, ShowPrintsEveryElementByName) {
    ScratchFolder folder;
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "defaults", "-o", "a.vxp"}).Status, 0);
    TToolRun r = RunTerrivox(folder.Path(), {"config", "show", "a.vxp"});
    ASSERT_EQ(r.Status, 0) << r.All();
    std::size_t elements = 0;
    // An array counts once per element, as show prints one line for each.
    for (const TSettingsField& f : SettingsFields()) elements += f.Count;
    // Catches surplus and missing lines, which the samples below would not notice.
    EXPECT_EQ(Lines(r.All()).size(), elements);
    // The samples cover each way of printing: codes with a caption, plain numbers, flags without a
    // caption, quoted texts and single characters, an empty text among them.
    for (const char* line :
         {"RandomMethod = 0 (Ranged Variance Method)", "MapSize = 128 (Large Map)",
          "Controller[1] = 5 (Human)", "Controller[3] = 3 (None)", "Climate = 0 (Forest)",
          "AI[2] = 0 (Land Attack)", "Race[2] = 0 (Human)", "RandomRivers = 0",
          "MapDesc = \"Terrivox Generated Map!\"", "UnitRace[8] = 'O'", "UnitRace[39] = '.'",
          "UnitHitPoints[58] = 1200", "UpgradeOilCost[14] = 3000", "MapFileName = \"\"",
          "Compensate = 1"})
        EXPECT_TRUE(HasLine(r.All(), line)) << line;
}

TEST(ConfigCommand, SetChangesTheNamedFieldsOnly) {
    ScratchFolder folder;
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "defaults", "-o", "a.vxp"}).Status, 0);
    // The help offers \xNN for any byte; lower-case digits are the same byte.
    TToolRun r = RunTerrivox(folder.Path(), {"config", "set", "a.vxp", "LandWater=60",
                                   "Controller[3]=computer", "MapDesc=Two rivers",
                                   "UnitHitPoints[58]=1500", "MapFileName=\"caf\\xe9\\xC9.pud\""});
    ASSERT_EQ(r.Status, 0) << r.All();
    // Built by direct assignment, not by the tool's parser. The caption "computer" was given in
    // lower case and must still store code 4.
    TMapSettings expected = FirstRun();
    expected.LandWater = 60;
    expected.Controller[3] = 4;
    expected.MapDesc.assign("Two rivers");
    expected.UnitHitPoints[58] = 1500;
    // The compiler ends each hex escape at the first character that is no hex digit, here a
    // backslash and a dot, so these are the two bytes E9 and C9.
    expected.MapFileName.assign("caf\xE9\xC9.pud");
    // Comparing the whole file shows that no other field moved.
    EXPECT_EQ(ReadBytes(folder / "a.vxp"), ImageOf(expected));
    TToolRun shown = RunTerrivox(folder.Path(), {"config", "show", "a.vxp"});
    EXPECT_TRUE(HasLine(shown.All(), "MapDesc = \"Two rivers\""));
    EXPECT_TRUE(HasLine(shown.All(), "Controller[3] = 4 (Computer)"));
}

TEST(ConfigCommand, ABadAssignmentIsNamedAndTheFileStaysUntouched) {
    struct Case {
        const char* assignment;
        const char* message;
    };
    // One case per kind of mistake: unknown name, index, range, flag word, caption, text length
    // and a missing equals sign. The messages are looked for inside the output, so they may be
    // just its beginning. The description has 41 characters where 32 fit.
    const Case cases[] = {
        {"Lakewater=3", "\"Lakewater\" is not a settings field"},
        {"Controller[9]=4", "Controller[9]: index out of range"},
        {"LandWater=200", "LandWater: 200 is not allowed, give 0 to 100"},
        {"RandomRivers=maybe", "RandomRivers: \"maybe\" is not allowed, give one of: \"on\""},
        {"Controller[3]=Compter",
         "Controller[3]: \"Compter\" is not allowed, give one of: \"Human\" (5)"},
        {"MapDesc=a description far too long for thirty-two",
         "MapDesc: a text of 41 characters does not fit"},
        {"LandWater", "is not an assignment"},
    };
    ScratchFolder folder;
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "defaults", "-o", "a.vxp"}).Status, 0);
    const std::string before = ReadBytes(folder / "a.vxp");
    // The file is not rewritten between cases; each one relies on the one before having left it
    // alone.
    for (const Case& c : cases) {
        // A good assignment first: it must not be written either.
        TToolRun r = RunTerrivox(folder.Path(), {"config", "set", "a.vxp", "Rivers=30", c.assignment});
        EXPECT_EQ(r.Status, 2) << c.assignment << ": " << r.All();
        EXPECT_NE(r.All().find(c.message), std::string::npos) << c.assignment << ": " << r.All();
        EXPECT_EQ(ReadBytes(folder / "a.vxp"), before) << c.assignment;
    }
    // No temporary file may remain beside the settings file either.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.vxp"});
}

// Through the tool as a user types them: every caption of every coded field (flags aside) sets
// its code, and show gives the caption back beside it.
TEST(ConfigCommand, EveryCaptionOfEveryCodedFieldSetsItsCodeAndShowsBack) {
    ScratchFolder folder;
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "defaults", "-o", "a.vxp"}).Status, 0);
    for (const TSettingsField& f : SettingsFields()) {
        // Flags are left out because show prints them without a caption, as in "RandomRivers = 0",
        // so the expected line would not match.
        if (!f.Coded() || f.Kind == FieldType::Flag) continue;
        // The last element stands for the whole array, such as Controller[8]; a single field has a
        // count of 1.
        const std::string name = FieldRefName({&f, f.Count});
        for (const TFieldValue& v : f.Values) {
            TToolRun set = RunTerrivox(folder.Path(), {"config", "set", "a.vxp", name + "=" + v.Caption});
            ASSERT_EQ(set.Status, 0) << name << "=" << v.Caption << ": " << set.All();
            TToolRun shown = RunTerrivox(folder.Path(), {"config", "show", "a.vxp", name});
            // Exact equality: naming one element must print that one line and nothing more.
            EXPECT_EQ(shown.All(),
                      name + " = " + std::to_string(v.Code) + " (" + v.Caption + ")\n");
        }
    }
}

TEST(ConfigCommand, ShowPrintsOnlyTheNamedFieldsInTheOrderGiven) {
    ScratchFolder folder;
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "defaults", "-o", "a.vxp"}).Status, 0);
    TToolRun r = RunTerrivox(folder.Path(), {"config", "show", "a.vxp", "LandWater", "Controller", "AI[2]"});
    ASSERT_EQ(r.Status, 0) << r.All();
    // A bare array name expands to all its elements, an index picks one, and the order follows the
    // arguments.
    const std::vector<std::string> expected = {"LandWater = 0",
                                               "Controller[1] = 5 (Human)",
                                               "Controller[2] = 4 (Computer)",
                                               "Controller[3] = 3 (None)",
                                               "Controller[4] = 3 (None)",
                                               "Controller[5] = 3 (None)",
                                               "Controller[6] = 3 (None)",
                                               "Controller[7] = 3 (None)",
                                               "Controller[8] = 3 (None)",
                                               "AI[2] = 0 (Land Attack)"};
    EXPECT_EQ(Lines(r.All()), expected);
    TToolRun bad = RunTerrivox(folder.Path(), {"config", "show", "a.vxp", "LandWater", "Controler"});
    EXPECT_EQ(bad.Status, 2);
    // The valid LandWater before the wrong name is not printed, so the names are checked before
    // any output.
    EXPECT_EQ(bad.All(), "terrivox config show: \"Controler\" is not a settings field\n");
}

TEST(ConfigCommand, ShowWithoutACaptionForAnUnnamedCode) {
    ScratchFolder folder;
    TMapSettings s = FirstRun();
    s.Controller[2] = 1;  // no controller has this code, but a file may hold it
    s.Climate = 9;
    // Written straight from memory, so the test does not depend on what config set would accept.
    WriteBytes(folder / "odd.vxp", ImageOf(s));
    TToolRun r = RunTerrivox(folder.Path(), {"config", "show", "odd.vxp", "Controller[2]", "Climate"});
    // Without a caption for the code, the number stands alone and no empty brackets follow.
    EXPECT_EQ(r.All(), "Controller[2] = 1\nClimate = 9\n");
}

TEST(ConfigCommand, ShowJsonHoldsEveryFieldAsTheRecordHasIt) {
    ScratchFolder folder;
    TMapSettings s = FirstRun();
    // Holds a Latin-1 byte, which must become UTF-8 in the JSON, and quotes, which must be
    // escaped.
    s.MapDesc.assign(std::string("caf") + char(0xE9) + " \"x\"");
    // A negative amount shows that the sign survives.
    s.StartGold[3] = -5;
    s.UnitHitPoints[58] = 1500;
    WriteBytes(folder / "a.vxp", ImageOf(s));
    TToolRun r = RunTerrivox(folder.Path(), {"config", "show", "--json", "a.vxp"});
    ASSERT_EQ(r.Status, 0) << r.All();
    const nlohmann::json json = nlohmann::json::parse(r.All());
    // The equal size, together with the lookup of each name below, rules out extra keys.
    ASSERT_EQ(json.size(), SettingsFields().size());
    for (const TSettingsField& f : SettingsFields()) {
        ASSERT_TRUE(json.contains(f.Name)) << f.Name;
        const nlohmann::json& value = json[f.Name];
        if (f.Count > 1) {
            ASSERT_TRUE(value.is_array()) << f.Name;
            ASSERT_EQ(value.size(), f.Count) << f.Name;
        }
        for (std::size_t k = 1; k <= f.Count; ++k) {
            // JSON arrays start at 0 and field elements at 1; a single field is a bare value with
            // no array around it.
            const nlohmann::json& element = f.Count > 1 ? value[k - 1] : value;
            const TFieldRef ref{&f, k};
            if (f.IsNumber())
                EXPECT_EQ(element.get<long long>(), GetFieldNumber(s, ref)) << FieldRefName(ref);
            else
                EXPECT_TRUE(element.is_string()) << FieldRefName(ref);
        }
    }
    EXPECT_EQ(json["MapDesc"], "caf\u00e9 \"x\"");
    // Index 7 is UnitRace[8] of the record.
    EXPECT_EQ(json["UnitRace"][7], "O");
    EXPECT_EQ(json["Controller"][0], 5);

    TToolRun some =
        RunTerrivox(folder.Path(), {"config", "show", "--json", "a.vxp", "Controller[2]", "Race"});
    ASSERT_EQ(some.Status, 0) << some.All();
    const nlohmann::json picked = nlohmann::json::parse(some.All());
    // A picked element keeps its index in the key, while a whole array goes under its plain name.
    // Parsed values are compared, so spacing and key order do not matter.
    EXPECT_EQ(picked, nlohmann::json::parse(R"({"Controller[2]": 4, "Race": [0,0,0,0,0,0,0,0]})"));
}

TEST(ConfigCommand, DiffPrintsTheFieldsThatDifferWithDiffsExitStatuses) {
    ScratchFolder folder;
    TMapSettings a = FirstRun(), b = FirstRun(), reservedOnly = FirstRun();
    b.LandWater = 60;
    b.Controller[3] = ControllerComputer;
    b.MapSize = 64;
    // Differs from a in a byte that belongs to no field, so diff has no name to print and must
    // still report a difference.
    reservedOnly.Reserved90[0] = 7;
    WriteBytes(folder / "a.vxp", ImageOf(a));
    WriteBytes(folder / "same.vxp", ImageOf(a));
    WriteBytes(folder / "b.vxp", ImageOf(b));
    WriteBytes(folder / "reserved.vxp", ImageOf(reservedOnly));
    WriteBytes(folder / "short.vxp", "too short");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string output;
    };
    // The second and third cases swap the files: the same fields are listed with the arrows' two
    // sides exchanged.
    const Case cases[] = {
        {{"a.vxp", "same.vxp"}, 0, ""},
        {{"a.vxp", "b.vxp"},
         1,
         "LandWater: 0 -> 60\nController[3]: 3 (None) -> 4 (Computer)\n"
         "MapSize: 128 (Large Map) -> 64 (Small Map)\n"},
        {{"b.vxp", "a.vxp"},
         1,
         "LandWater: 60 -> 0\nController[3]: 4 (Computer) -> 3 (None)\n"
         "MapSize: 64 (Small Map) -> 128 (Large Map)\n"},
        {{"a.vxp", "reserved.vxp"},
         1,
         "(bytes outside the fields' values differ: reserved bytes, unused text bytes or the map "
         "writer's area)\n"},
        {{"a.vxp", "absent.vxp"}, 2, "terrivox config diff: absent.vxp: File not found\n"},
        {{"short.vxp", "a.vxp"}, 2, "terrivox config diff: short.vxp: Read beyond end of file\n"},
        {{"a.vxp"}, 2, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"config", "diff"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        TToolRun r = RunTerrivox(folder.Path(), args);
        EXPECT_EQ(r.Status, c.status) << c.args[0] << ": " << r.All();
        // An empty expected output means silence for status 0 alone. For the single-file call,
        // which ends with 2, the usage text is left unchecked.
        if (!c.output.empty() || c.status == 0) {
            EXPECT_EQ(r.All(), c.output) << c.args[0];
        }
    }
}

TEST(ConfigCommand, MayhemAppliesThePresetInPlaceAndTwiceIsOnce) {
    ScratchFolder folder;
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "defaults", "-o", "m.vxp"}).Status, 0);
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "mayhem", "m.vxp"}).Status, 0);
    TMapSettings expected = FirstRun();
    ApplyMayhemPreset(expected);
    EXPECT_EQ(ReadBytes(folder / "m.vxp"), ImageOf(expected));
    // The preset sets values and does not build on the present ones, so the second run must give
    // the same bytes.
    ASSERT_EQ(RunTerrivox(folder.Path(), {"config", "mayhem", "m.vxp"}).Status, 0);
    EXPECT_EQ(ReadBytes(folder / "m.vxp"), ImageOf(expected));
}

// A file that cannot be read, or a save the disk refuses (a file size limit stands in for a
// full disk), ends with status 1 and the file's name and cause, and leaves every file as it was.
TEST(ConfigCommand, FileFailuresGiveTheirTextAndStatusOneAndLeaveTheFiles) {
    const struct {
        std::vector<std::string> args;
        bool diskFull;
        const char* message;
    } cases[] = {
        {{"config", "show", "absent.vxp"}, false, "absent.vxp: File not found"},
        {{"config", "set", "short.vxp", "LandWater=1"},
         false,
         "short.vxp: Read beyond end of file"},
        {{"config", "mayhem", "short.vxp"}, false, "short.vxp: Read beyond end of file"},
        {{"config", "defaults", "-o", "old.vxp"}, true, "old.vxp: Disk full"},
        {{"config", "mayhem", "old.vxp"}, true, "old.vxp: Disk full"},
        {{"config", "set", "old.vxp", "LandWater=1"}, true, "old.vxp: Disk full"},
    };
    TMapSettings oldRecord = FirstRun();
    // The defaults have LandWater 0, so the 7 makes it visible if a refused "defaults" run has
    // replaced the old file.
    oldRecord.LandWater = 7;
    const std::string oldImage = ImageOf(oldRecord);
    for (const auto& c : cases) {
        // A fresh folder per case, so one failure cannot disturb the next.
        ScratchFolder folder;
        WriteBytes(folder / "short.vxp", "too short");
        WriteBytes(folder / "old.vxp", oldImage);
        const std::string what = c.args[1] + " " + c.args.back();
        // The limit of 10 blocks is far below the 20000 bytes of a record, whether the shell
        // counts 512 or 1024 bytes to a block. Ignoring XFSZ matters: otherwise the signal would
        // kill the tool at the limit, where now its write fails with an error it can report.
        TToolRun r = RunTerrivox(folder.Path(), c.args, c.diskFull ? "trap '' XFSZ; ulimit -f 10; " : "");
        EXPECT_EQ(r.Status, 1) << what << ": " << r.All();
        EXPECT_NE(r.All().find(c.message), std::string::npos) << what << ": " << r.All();
        EXPECT_EQ(ReadBytes(folder / "short.vxp"), "too short") << what;
        EXPECT_EQ(ReadBytes(folder / "old.vxp"), oldImage) << what;
        std::vector<std::string> names = folder.Names();
        std::sort(names.begin(), names.end());
        // Sorted first, so that the folder's listing order does not matter. The exact list shows
        // that no partial file is left and that absent.vxp was not created by asking for it.
        EXPECT_EQ(names, (std::vector<std::string>{"old.vxp", "short.vxp"})) << what;
    }
}

TEST(ConfigCommand, HelpDescribesTheCommands) {
    ScratchFolder folder;
    TToolRun r = RunTerrivox(folder.Path(), {"config", "--help"});
    EXPECT_EQ(r.Status, 0);
    for (const char* word : {"defaults", "mayhem", "show", "set", "diff", "Exit status"})
        EXPECT_NE(r.All().find(word), std::string::npos) << word;
    // Asking for help succeeds, but leaving out the command counts as a usage error.
    TToolRun none = RunTerrivox(folder.Path(), {"config"});
    EXPECT_EQ(none.Status, 2) << none.All();
}

}  // namespace
}  // namespace terrivox
