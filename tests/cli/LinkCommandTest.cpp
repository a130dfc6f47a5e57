// generate --link prints each map's link; config from-link turns one back into a settings file
// and the command that remakes the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/RunTool.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::RunTool;
using testkit::ScratchFolder;

// The fragment printed for `path`: "maps/x.pud: link #seed=..." gives "#seed=...".
std::string LinkOf(const std::string& output, const std::string& path) {
    const std::string start = path + ": link ";
    const std::size_t at = output.find(start);
    if (at == std::string::npos) return "";
    const std::size_t from = at + start.size();
    return output.substr(from, output.find('\n', from) - from);
}

TEST(LinkCommand, EachMapsLinkRemakesItThroughFromLink) {
    ScratchFolder dir;
    ASSERT_EQ(RunTool(dir, {"config", "defaults", "-o", "my.vxp"}).status, 0);
    ASSERT_EQ(RunTool(dir, {"config", "set", "my.vxp", "NumberOfPlayers=2", "HumanControlled=1",
                            "Controller[2]=Computer", "LandWater=60", "BuildableLand=80",
                            "MapSize=Small", "MapDesc=Two & two = four", "RandomForest=on"})
                  .status,
              0);
    const auto made = RunTool(dir, {"generate", "--config", "my.vxp", "--seed", "5", "--count",
                                    "2", "--no-compensate", "--on-unplaced", "ignore", "--link",
                                    "--output", "x.pud"});
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string second = LinkOf(made.output, "x-2.pud");
    ASSERT_EQ(second.rfind("#seed=", 0), 0u) << made.output;
    EXPECT_NE(second.find("&unplaced=ignore&"), std::string::npos) << second;
    EXPECT_NE(second.find("&Compensate=off"), std::string::npos) << second;
    EXPECT_NE(second.find("MapDesc=Two%20%26%20two%20%3D%20four"), std::string::npos) << second;

    // The whole address works as well as the fragment.
    const auto back = RunTool(
        dir, {"config", "from-link", "https://example.org/terrivox/" + second, "-o", "back.vxp"});
    ASSERT_EQ(back.status, 0) << back.output;
    const std::string seed = second.substr(6, second.find('&') - 6);
    EXPECT_NE(back.output.find("terrivox generate --config back.vxp --seed " + seed +
                               " --on-unplaced ignore"),
              std::string::npos)
        << back.output;
    ASSERT_EQ(RunTool(dir, {"generate", "--config", "back.vxp", "--seed", seed, "--on-unplaced",
                            "ignore", "--quiet", "--output", "again.pud"})
                  .status,
              0);
    EXPECT_TRUE(ReadBytes(dir / "again.pud") == ReadBytes(dir / "x-2.pud"));
}

TEST(LinkCommand, FromLinkWritesNothingForALinkWithABadPart) {
    ScratchFolder dir;
    const auto r = RunTool(dir, {"config", "from-link", "#seed=1&LandWater=abc&Climate=Winter",
                                 "-o", "bad.vxp"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("LandWater=abc"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir / "bad.vxp"));
}

}  // namespace
}  // namespace terrivox
