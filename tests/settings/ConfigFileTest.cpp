/*
 * Checks that a settings record survives being saved and loaded byte for byte, and that a failed
 * save or load leaves the old data as it was. Most tests write a file in a scratch folder, run one
 * operation and compare either whole images or the text of the error caught. The failures are real
 * ones, brought about with permission bits, a lowered file size limit and paths that cannot be
 * opened. Some of these change the state of the whole process, so each change is kept to a short
 * scope and undone before the results are checked. The last tests cover the settings loaded at
 * startup and the folder they are looked for in.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/AsUnprivileged.h"
#include "common/FirstRunRecord.h"
#include "settings/ConfigFile.h"
#include "settings/Defaults.h"
#include "common/ScratchFolder.h"

namespace terrivox {
namespace {

using testkit::AsUnprivileged;
using testkit::ReadBytes;
using testkit::ScratchFolder;
using testkit::WriteBytes;

// Compares records as raw bytes, so that reserved areas count as much as named fields. A string
// also gives gtest something to compare and print.
std::string ImageOf(const TMapSettings& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// A record with every byte set, reserved ones and working areas included.
TMapSettings Patterned() {
    TMapSettings s;
    auto* b = reinterpret_cast<unsigned char*>(&s);
    // The values run 3, 10, 17 and so on, wrapping at 256, and repeat only after 256 bytes.
    // Neighbouring bytes always differ, so data moved by a few bytes would show.
    for (std::size_t i = 0; i < sizeof s; ++i) b[i] = static_cast<unsigned char>(i * 7 + 3);
    return s;
}

// Turns the outcome into a text that can be compared. Success gives "(no error)", so an operation
// that wrongly succeeds fails the comparison, and exceptions of other types pass through to gtest.
std::string FileErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ConfigFile, SaveThenLoadGivesTheIdenticalImage) {
    ScratchFolder folder;
    const std::string path = folder / "round.vxp";
    const TMapSettings saved = Patterned();
    WriteConfigFile(saved, path);
    EXPECT_EQ(std::filesystem::file_size(path), 20000u);
    // Starts from zeros, so a byte the load did not fill would differ from the pattern.
    TMapSettings loaded = ZeroSettings();
    ReadConfigFile(loaded, path);
    EXPECT_EQ(ImageOf(loaded), ImageOf(saved));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"round.vxp"}) << "no temporary file is left";
}

// Under each umask a file made anew gets another mode, and the umask takes bits from the first
// three modes: only a mode kept as it was passes.
TEST(ConfigFile, SavingReplacesAnExistingFileAndKeepsItsPermissions) {
    // For example, a new file asked for as 0666 under umask 022 ends up 0644, so the first case
    // fails if the mode is not put back. In the last case the umask removes nothing from 0600, but
    // a new file would come out wider than that.
    const struct {
        mode_t mode, umask;
    } cases[] = {{0666, 022}, {0664, 022}, {0644, 077}, {0600, 022}};
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder / "old.vxp";
        // Longer than a record, so an old tail left behind the new data would show.
        WriteBytes(path, std::string(30000, 'o'));
        ::chmod(path.c_str(), c.mode);
        TMapSettings s = testkit::FirstRunRecord();
        // The umask belongs to the whole process. The old value is kept here and put back right
        // after the save, before any check can write files of its own.
        const mode_t saved = ::umask(c.umask);
        WriteConfigFile(s, path);
        ::umask(saved);
        EXPECT_EQ(ReadBytes(path), ImageOf(s));
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(c.mode))
            << std::oct << c.mode << " under umask " << c.umask;
    }
}

TEST(ConfigFile, SavingThroughALinkReplacesTheFileItPointsTo) {
    ScratchFolder folder;
    WriteBytes(folder / "real.vxp", "old");
    // The target is relative, so it is resolved from the link's own folder and not from the
    // working folder.
    std::filesystem::create_symlink("real.vxp", folder / "link.vxp");
    const TMapSettings s = Patterned();
    WriteConfigFile(s, folder / "link.vxp");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.vxp"));
    EXPECT_EQ(ReadBytes(folder / "real.vxp"), ImageOf(s));
}

TEST(ConfigFile, ALongerFileLoadsFromItsFirst20000Bytes) {
    ScratchFolder folder;
    const TMapSettings s = Patterned();
    // The extra bytes are all 0xFF, and the load must neither fail on them nor let them into the
    // record.
    WriteBytes(folder / "long.vxp", ImageOf(s) + std::string(500, '\xFF'));
    TMapSettings loaded = ZeroSettings();
    ReadConfigFile(loaded, folder / "long.vxp");
    EXPECT_EQ(ImageOf(loaded), ImageOf(s));
}

TEST(ConfigFile, AShortFileFailsAndLeavesTheSettingsAlone) {
    ScratchFolder folder;
    // An empty file, a single byte, and one byte less than a full record.
    for (std::size_t size : {0u, 1u, 19999u}) {
        WriteBytes(folder / "short.vxp", ImageOf(Patterned()).substr(0, size));
        TMapSettings s = testkit::FirstRunRecord();
        const TMapSettings before = s;
        EXPECT_EQ(FileErrorOf([&] { ReadConfigFile(s, folder / "short.vxp"); }),
                  "Read beyond end of file")
            << size;
        // The record must be unchanged even when 19999 bytes could be read, so a load may not fill
        // it in place and then fail.
        EXPECT_EQ(ImageOf(s), ImageOf(before)) << size;
    }
}

TEST(ConfigFile, MissingOrMisnamedFilesGiveTheirTexts) {
    ScratchFolder folder;
    // A plain file, used below as if it were a folder, to get a path that can never be opened.
    WriteBytes(folder / "plain", "x");
    TMapSettings s = ZeroSettings();
    EXPECT_EQ(FileErrorOf([&] { ReadConfigFile(s, folder / "absent.vxp"); }), "File not found");
    EXPECT_EQ(FileErrorOf([&] { ReadConfigFile(s, folder / "plain/inside.vxp"); }),
              "Invalid filename");
    EXPECT_EQ(FileErrorOf([&] { ReadConfigFile(s, folder.Path().string()); }),
              "File access denied");
    EXPECT_EQ(FileErrorOf([&] { WriteConfigFile(s, folder / "plain/inside.vxp"); }),
              "Invalid filename");
    // A missing folder is a bad path, not a missing file.
    EXPECT_EQ(FileErrorOf([&] { ReadConfigFile(s, folder / "absent/inside.vxp"); }),
              "Invalid filename");
    EXPECT_EQ(FileErrorOf([&] { WriteConfigFile(s, folder / "absent/inside.vxp"); }),
              "Invalid filename");
    EXPECT_EQ(FileErrorOf([&] { WriteConfigFile(s, folder.Path().string()); }),
              "File access denied");
}

TEST(ConfigFile, AReadOnlyFileLoads) {
    ScratchFolder folder;
    const std::string path = folder / "locked.vxp";
    const TMapSettings s = Patterned();
    WriteConfigFile(s, path);
    ::chmod(path.c_str(), 0444);
    TMapSettings loaded = ZeroSettings();
    {
        // Root is not held back by permission bits, so the load has to run as an ordinary user to
        // prove anything. Where that is not possible the test is skipped.
        AsUnprivileged user;
        if (!user.Works()) GTEST_SKIP() << "cannot leave root to see the permission bits act";
        ReadConfigFile(loaded, path);
    }
    EXPECT_EQ(ImageOf(loaded), ImageOf(s));
}

TEST(ConfigFile, AnUnwritableTargetFailsAndTheOldFileSurvives) {
    ScratchFolder folder;
    const std::string oldImage = ImageOf(Patterned());
    TMapSettings fresh = ZeroSettings();
    ApplyFirstRunDefaults(fresh);

    // A write-protected file in a writable folder.
    std::filesystem::create_directory(folder / "open");
    ::chmod((folder / "open").c_str(), 0777);
    const std::string locked = folder / "open/locked.vxp";
    WriteBytes(locked, oldImage);
    ::chmod(locked.c_str(), 0444);
    // A writable file in a folder that takes no new files.
    std::filesystem::create_directory(folder / "shut");
    const std::string inShut = folder / "shut/free.vxp";
    WriteBytes(inShut, oldImage);
    ::chmod(inShut.c_str(), 0666);
    ::chmod((folder / "shut").c_str(), 0555);

    // Declared outside the block so that the errors are gathered as the ordinary user and checked
    // afterwards.
    std::string lockedError, shutError;
    {
        AsUnprivileged user;
        if (!user.Works()) GTEST_SKIP() << "cannot leave root to see the permission bits act";
        lockedError = FileErrorOf([&] { WriteConfigFile(fresh, locked); });
        // The file itself can be written, yet the save must fail because its folder takes no new
        // files.
        shutError = FileErrorOf([&] { WriteConfigFile(fresh, inShut); });
    }
    EXPECT_EQ(lockedError, "File access denied");
    EXPECT_EQ(shutError, "File access denied");
    EXPECT_EQ(ReadBytes(locked), oldImage);
    EXPECT_EQ(ReadBytes(inShut), oldImage);
    // The first entry is the old file, and the count below is one, so no partly written file stays
    // behind in the folder that could have taken it.
    EXPECT_EQ(std::filesystem::directory_iterator(folder / "open")->path().filename(),
              "locked.vxp");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "open"), {}), 1);
}

// The size limit makes the system refuse bytes as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that the code under test can report.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit holds for every file the process writes, so an object of this class should live
    // only around the save under test.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

TEST(ConfigFile, AFullDiskFailsTheSaveAndTheOldFileSurvives) {
    ScratchFolder folder;
    const std::string path = folder / "Default.vxp";
    const std::string oldImage = ImageOf(Patterned());
    WriteBytes(path, oldImage);
    TMapSettings fresh = ZeroSettings();
    ApplyFirstRunDefaults(fresh);
    std::string error;
    {
        // A record takes 20000 bytes, so the save gets 12000 bytes in and then fails, which is the
        // case where an overwritten file would be lost.
        FileSizeLimit limit(12000);
        error = FileErrorOf([&] { WriteConfigFile(fresh, path); });
    }
    EXPECT_EQ(error, "Disk full");
    EXPECT_EQ(ReadBytes(path), oldImage);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Default.vxp"})
        << "no temporary file is left";
}

TEST(StartupLoad, WithoutADefaultFileTheFirstRunDefaultsApply) {
    ScratchFolder folder;
    // Starts from a filled record, so the comparison shows that the defaults clear old contents as
    // well as setting their own fields.
    TMapSettings s = Patterned();
    // The folder is passed with its closing slash, the same form that ProgramFolder returns.
    TStartupLoad load = LoadStartupSettings(s, folder.Path().string() + "/");
    TMapSettings expected = ZeroSettings();
    ApplyFirstRunDefaults(expected);
    EXPECT_FALSE(load.FromFile);
    EXPECT_EQ(load.Error, "");
    EXPECT_EQ(load.Path, folder / "Default.vxp");
    EXPECT_EQ(ImageOf(s), ImageOf(expected));
}

TEST(StartupLoad, ADefaultFileIsRead) {
    ScratchFolder folder;
    const TMapSettings saved = Patterned();
    WriteConfigFile(saved, folder / "Default.vxp");
    TMapSettings s = ZeroSettings();
    TStartupLoad load = LoadStartupSettings(s, folder.Path().string() + "/");
    EXPECT_TRUE(load.FromFile);
    EXPECT_EQ(load.Error, "");
    EXPECT_EQ(ImageOf(s), ImageOf(saved));
}

TEST(StartupLoad, AnUnreadableDefaultFileIsReportedAndTheDefaultsApply) {
    ScratchFolder folder;
    // Far shorter than a record, so the file is found but cannot be loaded.
    WriteBytes(folder / "Default.vxp", std::string(100, 'x'));
    TMapSettings s = ZeroSettings();
    TStartupLoad load = LoadStartupSettings(s, folder.Path().string() + "/");
    TMapSettings expected = ZeroSettings();
    ApplyFirstRunDefaults(expected);
    // FromFile is false here as well as for a missing file; the error text is what tells the two
    // apart.
    EXPECT_FALSE(load.FromFile);
    EXPECT_EQ(load.Error, "Read beyond end of file");
    EXPECT_EQ(ImageOf(s), ImageOf(expected));
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    // The closing slash lets callers append a file name directly, as the next line does. That line
    // also requires the test program to be named test_settings.
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(folder + "test_settings"));
}

}  // namespace
}  // namespace terrivox
