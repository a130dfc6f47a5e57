/*
 * Runs the built tool's info command on maps made in memory and on the shared real maps, and
 * checks its exit status, standard output and standard error. Map bytes go into a scratch folder,
 * the tool runs on the path that comes back, and the tests look for expected pieces in what it
 * printed. The text test and the JSON test read the same small map, so their numbers must change
 * together. Status 0 stands for a map that was read, 1 for a file that could not be used and 2 for
 * a command line without a file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "InfoRenderRun.h"

namespace terrivox {
namespace {

using test::TMapImage;
using test::TScratch;

// Five unit rows of x, y, type, owner and a last value. They fix numbers the tests expect: the
// UNIT section is 40 bytes, 8 for each row, and MTXM is 32 * 32 * 2 = 2048. Owners count from 0
// here and from 1 in the output, so the row {20, 20, 95, 1, 0} is reported as player 2.
std::vector<uint8_t> SmallMap() {
    return TMapImage::Standard(32, 0x50, 1,
                               {{2, 2, 92, 15, 100},
                                {10, 10, 94, 0, 0},
                                {10, 10, 2, 0, 0},
                                {20, 20, 95, 1, 0},
                                {21, 20, 3, 1, 0}})
        .Bytes();
}

TEST(InfoCommand, PrintsTheSectionsTheSummaryAndTheBalanceReport) {
    TScratch dir("info-summary");
    const auto r = dir.Run({"info", dir.Write("small.pud", SmallMap())});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Leading spaces and newlines are part of the match, so column widths are tested too, but the
    // order of the lines is not. The five units include both start locations. The mine's row says
    // 2, 2, which is 8 cells from 10, 10 both ways, yet the report says 6, so the distance does
    // not run to that recorded cell.
    for (const char* line :
         {"Sections:\n", "  \"TYPE\"       16\n", "  \"MTXM\"     2048\n", "  \"UNIT\"       40\n",
          "Map: 32 by 32, Winter, version 0x0011\n", "Description: \"Hand made\"\n",
          "     1  Human             Human    Land Attack     171     176     179\n",
          "     2  Computer          Orc      Sea Attack      271     276     279\n",
          "    16  Neutral           Neutral  Land Attack    1000    1000    1000\n",
          "  Player 1 (Human Start Location): x 10, y 10\n",
          "  Player 2 (Orc Start Location): x 20, y 20\n", "Units by type (5 units):\n",
          "      1  Gold Mine (92)\n", "      1  Peon (3)\n", "Balance:\n",
          "  Player 1 at x 10, y 10: nearest gold mine 6 cells away (x 2, y 2), reachable over "
          "land",
          "Shares: water 0.0%, land 100.0%, forest 0.0%, mountains 0.0%\n", "Verdict: "}) {
        EXPECT_NE(r.Out.find(line), std::string::npos) << line << "\n---\n" << r.Out;
    }
    // A warning on standard error fails the test even when the status is 0.
    EXPECT_TRUE(r.Err.empty()) << r.Err;
}

TEST(InfoCommand, PrintsTheSameAsJsonForScripts) {
    TScratch dir("info-json");
    const auto r = dir.Run({"info", dir.Write("small.pud", SmallMap()), "--json"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The first and last bytes are checked so that no heading or trailing text can surround the
    // object, which a script would fail to parse.
    EXPECT_EQ(r.Out.front(), '{');
    EXPECT_EQ(r.Out.substr(r.Out.size() - 2), "}\n");
    for (const char* part :
         {"{\"tag\": \"SQM \", \"length\": 2048}", "\"width\": 32", "\"era\": \"Winter\"",
          "\"description\": \"Hand made\"",
          "{\"slot\": 2, \"owner\": 4, \"ownerName\": \"Computer\", \"race\": 1, \"raceName\": "
          "\"Orc\", "
          "\"strategy\": 25, \"strategyName\": \"Sea Attack\", \"gold\": 271",
          "{\"player\": 2, \"type\": 95, \"x\": 20, \"y\": 20}",
          "{\"type\": 92, \"name\": \"Gold Mine\", \"count\": 1}", "\"balance\": {\"players\": [",
          "\"verdict\": ", "\"score\": {\"allPlayersPlaced\": ",
          // A map file does not say which seed made it.
          "{\"seed\": null, "}) {
        EXPECT_NE(r.Out.find(part), std::string::npos) << part << "\n---\n" << r.Out;
    }
}

// A description holds bytes of the game's Latin-1 text: each comes out as its character in
// UTF-8 (a byte of 0x80 and up never raw), quotes, backslashes and control bytes escaped, so any
// JSON reader takes the line.
TEST(InfoCommand, WritesEveryDescriptionByteAsValidJson) {
    TScratch dir("info-text");
    const struct {
        std::vector<uint8_t> bytes;
        std::string text;  // the same characters as a JSON string's inside, escaped
    } cases[] = {
        {{0x80}, R"(\u0080)"},
        {{'C', 'a', 'f', 0xE9}, R"(Caf\u00e9)"},
        {{0xFF, ' ', 0xA0}, R"(\u00ff \u00a0)"},
        {{'"', '\\', 0x01, '\n', 0x7F}, R"(\"\\\u0001\n\u007f)"},
    };
    for (const auto& c : cases) {
        TMapImage image = TMapImage::Standard(32);
        std::vector<uint8_t>& desc = image.Data("DESC");
        // Only the values are cleared, the section keeps its length. Without this the rest of the
        // standard description would follow the shorter test text.
        std::fill(desc.begin(), desc.end(), 0);
        // The copy does not grow the vector, so a new case must fit in the DESC section that
        // Standard makes.
        std::copy(c.bytes.begin(), c.bytes.end(), desc.begin());
        // The option stands before the file here and after it in the test above, so both orders
        // are covered.
        const auto r = dir.Run({"info", "--json", dir.Write("text.pud", image.Bytes())});
        ASSERT_EQ(r.Status, 0) << r.Err;
        nlohmann::json parsed;
        // The parser throws on bytes that are not UTF-8 and on bare control characters, so parsing
        // is itself the check for raw bytes.
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(r.Out)) << r.Out.substr(0, 300);
        EXPECT_EQ(parsed["description"], nlohmann::json::parse("\"" + c.text + "\""));
    }
}

TEST(InfoCommand, ANonMapEndsWithItsReasonAndStatusOne) {
    TScratch dir("info-bad");
    std::vector<uint8_t> cut = SmallMap();
    // UNIT is the last section, so the cut leaves its header whole: it still states 40 bytes while
    // 37 follow. The offset in the expected message depends on the sections before it and moves if
    // their sizes change.
    cut.resize(cut.size() - 3);
    // The seven bytes of text.pud end inside the first section header, hence offset 0. The missing
    // file is named but not created.
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {dir.Write("cut.pud", cut),
         "section \"UNIT\" at offset 13982 has length 40 but only 37 bytes follow"},
        {dir.Write("text.pud", {'h', 'e', 'l', 'l', 'o', 0, 1}),
         "truncated section header at offset 0"},
        {(dir.Dir / "missing.pud").string(), "File not found"},
    };
    for (const auto& c : cases) {
        const auto r = dir.Run({"info", c.file});
        EXPECT_EQ(r.Status, 1) << c.file;
        EXPECT_TRUE(r.Out.empty()) << r.Out;
        EXPECT_NE(r.Err.find(c.file + ": "), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
    }
    // No file at all is a usage error, kept apart from the status 1 of a file that fails to load.
    EXPECT_EQ(dir.Run({"info"}).Status, 2);
}

TEST(InfoCommand, ReadsTheRealMapsAndRefusesThe256Square) {
    const auto maps = std::filesystem::path(TERRIVOX_SHARED_DIR) / "maps";
    if (!std::filesystem::is_directory(maps)) GTEST_SKIP() << "no shared maps";
    TScratch dir("info-real");
    for (const auto& entry : std::filesystem::directory_iterator(maps)) {
        if (entry.path().extension() != ".pud") continue;
        const auto r = dir.Run({"info", entry.path().string()});
        // The one map in the folder that must be refused. Another map of an unsupported size would
        // need its own branch here.
        if (entry.path().filename() == "8diablomaze.pud") {
            EXPECT_EQ(r.Status, 1);
            EXPECT_NE(r.Err.find("map dimensions 256 by 256 are not supported"), std::string::npos)
                << r.Err;
        } else {
            EXPECT_EQ(r.Status, 0) << entry.path() << r.Err;
            EXPECT_NE(r.Out.find("Verdict: "), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
}  // namespace terrivox
