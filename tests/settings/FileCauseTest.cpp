// The words a message gives for a file that cannot be read or written, the refusal of a file
// that is no configuration, and the places the desktop looks for Default.vxp.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/AsUnprivileged.h"
#include "common/FirstRunRecord.h"
#include "common/ScratchFolder.h"
#include "settings/ConfigFile.h"
#include "settings/ConfigPlaces.h"
#include "settings/FileError.h"

namespace terrivox {
namespace {

using testkit::AsUnprivileged;
using testkit::ScratchFolder;
using testkit::WriteBytes;

// The error an operation throws, or an empty one when it throws none.
FileError ErrorOf(const std::function<void()>& operation) {
    // Only FileError is caught; any other exception passes through and fails the test that called.
    // The placeholder returned at the end matches no expected text, so an operation that wrongly
    // succeeds fails in the comparison.
    try {
        operation();
    } catch (const FileError& e) {
        return e;
    }
    return FileError("(no error)");
}

// The long cause names the part of the path that is at fault, while what() keeps the short text.
// For no/deeper/x.vxp the blame falls on no, the first folder that is missing, and not on
// no/deeper.
TEST(FileCause, NamesThePartOfThePathToBlame) {
    ScratchFolder folder;
    WriteBytes(folder / "plain", "x");
    std::filesystem::create_directory(folder / "adir");
    const TMapSettings s = testkit::FirstRunRecord();
    struct TCase {
        const char* name;
        std::function<void()> operation;
        std::string cause;
        const char* shortText;  // what the command line prints, as before
    };
    // The operations capture by reference and run only in the loop below, while the folder and the
    // record still exist.
    const TCase cases[] = {
        {"a missing folder", [&] { WriteConfigFile(s, folder / "no/deeper/x.vxp"); },
         "the folder '" + folder / "no" + "' does not exist", "Invalid filename"},
        {"a missing file",
         [&] {
             // Reading fills the record it is given, so it needs a copy: s is const and shared by
             // the other cases.
             TMapSettings r = s;
             ReadConfigFile(r, folder / "absent.vxp");
         },
         "there is no such file", "File not found"},
        {"a file on the way", [&] { WriteConfigFile(s, folder / "plain/x.vxp"); },
         "'" + folder / "plain" + "' is a file, not a folder", "Invalid filename"},
        {"a folder to write", [&] { WriteConfigFile(s, folder / "adir"); },
         "it is a folder, not a file", "File access denied"},
        {"no name", [&] { WriteConfigFile(s, ""); }, "no file name was given", "File not found"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FileError e = ErrorOf(c.operation);
        EXPECT_EQ(e.Cause(), c.cause);
        EXPECT_STREQ(e.what(), c.shortText);
    }
    // The error number is handed in directly, so no full disk is needed to check this text.
    EXPECT_EQ(FileCauseText(ENOSPC, folder / "x.pud", TFileUse::Write), "the disk is full");
    // The cause is worked out from the path as well as from the error number: ENOENT on a write
    // means a missing folder. This relies on no folder named x in the working directory.
    EXPECT_EQ(FileMessage("save", "x/Default.vxp",
                          MakeFileError(ENOENT, "x/Default.vxp", TFileUse::Write)),
              "Cannot save 'x/Default.vxp': the folder 'x' does not exist");
}

// Creating a file needs write permission on its folder, while overwriting one needs it on the file
// itself, so the same refusal by the system must lead to two different causes.
TEST(FileCause, TellsAReadOnlyFolderFromAReadOnlyFile) {
    ScratchFolder folder;
    const TMapSettings s = testkit::FirstRunRecord();
    std::filesystem::create_directory(folder / "shut");
    const std::string locked = folder / "locked.vxp";
    // The file has to be written before its permission bits are taken away.
    WriteConfigFile(s, locked);
    ::chmod(locked.c_str(), 0444);
    ::chmod((folder / "shut").c_str(), 0555);
    // Declared outside the block, so that the results outlive the guard and are compared after it
    // has ended.
    std::string inShut, overLocked;
    {
        AsUnprivileged user;
        // Root is not held back by permission bits, so both writes would succeed and the test
        // would have nothing to check.
        if (!user.Works()) GTEST_SKIP() << "cannot leave root to see the permission bits act";
        inShut = ErrorOf([&] { WriteConfigFile(s, folder / "shut/x.vxp"); }).Cause();
        overLocked = ErrorOf([&] { WriteConfigFile(s, locked); }).Cause();
    }
    EXPECT_EQ(inShut, "you may not write in the folder '" + folder / "shut" + "'");
    EXPECT_EQ(overLocked, "the file is read-only");
}

TEST(FileCause, AFileOfAnotherSizeIsNoConfigurationAndLeavesTheRecord) {
    ScratchFolder folder;
    WriteBytes(folder / "big.bin", std::string(1048576, 'x'));
    TMapSettings s = testkit::FirstRunRecord();
    const FileError e = ErrorOf([&] { ReadExactConfigFile(s, folder / "big.bin"); });
    EXPECT_STREQ(e.what(),
                 "'big.bin' is not a configuration: 1048576 bytes, a configuration has 20000");
    // The refusal is already a whole sentence, so FileMessage passes it on without putting "Cannot
    // load" and the path in front.
    EXPECT_EQ(FileMessage("load", folder / "big.bin", e), e.what());
    // ShowWarnings still holds its first-run value, a sign that the contents of the refused file
    // did not reach the record.
    EXPECT_EQ(s.ShowWarnings, 1);
    ::mkfifo((folder / "pipe").c_str(), 0600);
    // Opening a pipe for reading normally waits for a writer, and there is none here. The kind of
    // file must therefore be checked before it is opened, or the test would hang.
    EXPECT_STREQ(ErrorOf([&] { ReadExactConfigFile(s, folder / "pipe"); }).what(),
                 "'pipe' is not a configuration: it is no plain file");
    WriteConfigFile(s, folder / "right.vxp");
    // A file written by WriteConfigFile has exactly the size that the strict reader demands.
    EXPECT_NO_THROW(ReadExactConfigFile(s, folder / "right.vxp"));
}

// The configuration folder comes from an absolute XDG_CONFIG_HOME, else from .config under HOME,
// and is empty when neither helps. The installed default follows from the program's folder:
// /usr/bin/ leads to /usr/share.
TEST(ConfigPlaces, FollowTheEnvironmentAndThePrefix) {
    struct TCase {
        const char* home;
        const char* xdg;  // nullptr: not set
        std::string config;
    };
    const TCase cases[] = {
        {"/home/ann", nullptr, "/home/ann/.config/terrivox32/"},
        {"/home/ann", "/cfg", "/cfg/terrivox32/"},
        {"/home/ann", "relative", "/home/ann/.config/terrivox32/"},  // XDG takes absolute only
        {"", nullptr, ""},
    };
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.config);
        ::setenv("HOME", c.home, 1);
        if (c.xdg) {
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        const TConfigPlaces places = ConfigPlacesFor("/usr/bin/");
        EXPECT_EQ(places.ConfigFolder, c.config);
        EXPECT_EQ(places.InstalledDefault, "/usr/share/terrivox32/Default.vxp");
        const std::vector<std::string> paths = StartupConfigPaths(places);
        EXPECT_EQ(paths.front(), "/usr/bin/Default.vxp");
        EXPECT_EQ(paths.back(), "/usr/share/terrivox32/Default.vxp");
        // The file beside the program comes first and the installed one last. The configuration
        // folder adds a third path, which drops out when that folder is empty.
        EXPECT_EQ(paths.size(), c.config.empty() ? 2u : 3u);
    }
    ::setenv("HOME", oldHome.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace terrivox
