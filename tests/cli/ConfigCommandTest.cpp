#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/Mayhem.h"
#include "common/ScratchFolder.h"

namespace terrivox {
namespace {

using testkit::ReadBytes;
using testkit::ScratchFolder;
using testkit::WriteBytes;

struct RunResult {
    int status;
    std::string output;  // standard output and standard error together
};

std::string ShellQuoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `shell` runs first in the same shell, to set limits for the tool.
RunResult RunTool(const ScratchFolder& folder, const std::vector<std::string>& args,
                  const std::string& shell = "") {
    std::string command = "cd " + ShellQuoted(folder.Path().string()) + " && " + shell +
                          ShellQuoted(TERRIVOX_CLI);
    for (const std::string& a : args) command += " " + ShellQuoted(a);
    command += " 2>&1";
    RunResult result{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string ImageOf(const TMapSettings& s) { return std::string(reinterpret_cast<const char*>(&s), sizeof s); }

TMapSettings FirstRun() {
    TMapSettings s = testkit::FirstRunRecord();
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

TEST(ConfigCommand, DefaultsWritesTheFirstRunRecord) {
    ScratchFolder folder;
    RunResult r = RunTool(folder, {"config", "defaults", "-o", "first.vxp"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(ReadBytes(folder / "first.vxp"), ImageOf(FirstRun()));
}

TEST(ConfigCommand, ShowPrintsEveryElementByName) {
    ScratchFolder folder;
    ASSERT_EQ(RunTool(folder, {"config", "defaults", "-o", "a.vxp"}).status, 0);
    RunResult r = RunTool(folder, {"config", "show", "a.vxp"});
    ASSERT_EQ(r.status, 0) << r.output;
    std::size_t elements = 0;
    for (const TSettingsField& f : SettingsFields()) elements += f.Count;
    EXPECT_EQ(Lines(r.output).size(), elements);
    for (const char* line : {"RandomMethod = 0", "MapSize = 128", "Controller[1] = 5", "Controller[3] = 3",
                             "MapDesc = \"Terrivox Generated Map!\"", "UnitRace[8] = 'O'", "UnitRace[39] = '.'",
                             "UnitHitPoints[58] = 1200", "UpgradeOilCost[14] = 3000", "MapFileName = \"\"",
                             "Compensate = 1"})
        EXPECT_TRUE(HasLine(r.output, line)) << line;
}

TEST(ConfigCommand, SetChangesTheNamedFieldsOnly) {
    ScratchFolder folder;
    ASSERT_EQ(RunTool(folder, {"config", "defaults", "-o", "a.vxp"}).status, 0);
    // The help offers \xNN for any byte; lower-case digits are the same byte.
    RunResult r = RunTool(folder, {"config", "set", "a.vxp", "LandWater=60", "Controller[3]=4", "MapDesc=Two rivers",
                                   "UnitHitPoints[58]=1500", "MapFileName=\"caf\\xe9\\xC9.pud\""});
    ASSERT_EQ(r.status, 0) << r.output;
    TMapSettings expected = FirstRun();
    expected.LandWater = 60;
    expected.Controller[3] = 4;
    expected.MapDesc.assign("Two rivers");
    expected.UnitHitPoints[58] = 1500;
    expected.MapFileName.assign("caf\xE9\xC9.pud");
    EXPECT_EQ(ReadBytes(folder / "a.vxp"), ImageOf(expected));
    RunResult shown = RunTool(folder, {"config", "show", "a.vxp"});
    EXPECT_TRUE(HasLine(shown.output, "MapDesc = \"Two rivers\""));
    EXPECT_TRUE(HasLine(shown.output, "Controller[3] = 4"));
}

TEST(ConfigCommand, ABadAssignmentIsNamedAndTheFileStaysUntouched) {
    struct Case {
        const char* assignment;
        const char* message;
    };
    const Case cases[] = {
        {"Lakewater=3", "\"Lakewater\" is not a settings field"},
        {"Controller[9]=4", "Controller[9]: index out of range"},
        {"LandWater=200", "LandWater: 200 is not allowed, give 0 to 100"},
        {"RandomRivers=maybe", "RandomRivers: \"maybe\" is not allowed, give one of: \"on\""},
        {"Controller[3]=Compter", "Controller[3]: \"Compter\" is not allowed, give one of: \"Human\" (5)"},
        {"MapDesc=a description far too long for thirty-two", "MapDesc: a text of 41 characters does not fit"},
        {"LandWater", "is not an assignment"},
    };
    ScratchFolder folder;
    ASSERT_EQ(RunTool(folder, {"config", "defaults", "-o", "a.vxp"}).status, 0);
    const std::string before = ReadBytes(folder / "a.vxp");
    for (const Case& c : cases) {
        // A good assignment first: it must not be written either.
        RunResult r = RunTool(folder, {"config", "set", "a.vxp", "Rivers=30", c.assignment});
        EXPECT_EQ(r.status, 2) << c.assignment << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.assignment << ": " << r.output;
        EXPECT_EQ(ReadBytes(folder / "a.vxp"), before) << c.assignment;
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.vxp"});
}

TEST(ConfigCommand, MayhemAppliesThePresetInPlaceAndTwiceIsOnce) {
    ScratchFolder folder;
    ASSERT_EQ(RunTool(folder, {"config", "defaults", "-o", "m.vxp"}).status, 0);
    ASSERT_EQ(RunTool(folder, {"config", "mayhem", "m.vxp"}).status, 0);
    TMapSettings expected = FirstRun();
    ApplyMayhemPreset(expected);
    EXPECT_EQ(ReadBytes(folder / "m.vxp"), ImageOf(expected));
    ASSERT_EQ(RunTool(folder, {"config", "mayhem", "m.vxp"}).status, 0);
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
        {{"config", "set", "short.vxp", "LandWater=1"}, false,
         "short.vxp: Read beyond end of file"},
        {{"config", "mayhem", "short.vxp"}, false, "short.vxp: Read beyond end of file"},
        {{"config", "defaults", "-o", "old.vxp"}, true, "old.vxp: Disk full"},
        {{"config", "mayhem", "old.vxp"}, true, "old.vxp: Disk full"},
        {{"config", "set", "old.vxp", "LandWater=1"}, true, "old.vxp: Disk full"},
    };
    TMapSettings oldRecord = FirstRun();
    oldRecord.LandWater = 7;
    const std::string oldImage = ImageOf(oldRecord);
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteBytes(folder / "short.vxp", "too short");
        WriteBytes(folder / "old.vxp", oldImage);
        const std::string what = c.args[1] + " " + c.args.back();
        RunResult r = RunTool(folder, c.args, c.diskFull ? "trap '' XFSZ; ulimit -f 10; " : "");
        EXPECT_EQ(r.status, 1) << what << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << what << ": " << r.output;
        EXPECT_EQ(ReadBytes(folder / "short.vxp"), "too short") << what;
        EXPECT_EQ(ReadBytes(folder / "old.vxp"), oldImage) << what;
        std::vector<std::string> names = folder.Names();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"old.vxp", "short.vxp"})) << what;
    }
}

TEST(ConfigCommand, HelpDescribesTheCommands) {
    ScratchFolder folder;
    RunResult r = RunTool(folder, {"config", "--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"defaults", "mayhem", "show", "set", "Exit status"})
        EXPECT_NE(r.output.find(word), std::string::npos) << word;
    RunResult none = RunTool(folder, {"config"});
    EXPECT_EQ(none.status, 2) << none.output;
}

}  // namespace
}  // namespace terrivox
