// generate --link prints each map's link; config from-link turns one back into a settings file
// and the command that remakes the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/RunTerrivox.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::RunTerrivox;
using testkit::ScratchFolder;

// The fragment printed for `path`: "maps/x.pud: link #seed=..." gives "#seed=...".
std::string LinkOf(const std::string& output, const std::string& path) {
    // The path must be spelled as the tool prints it, since the text up to the link is searched
    // for as a whole.
    const std::string start = path + ": link ";
    const std::size_t at = output.find(start);
    // An empty string stands for no link.
    if (at == std::string::npos) return "";
    const std::size_t from = at + start.size();
    // If the link ends the output without a newline, find gives npos and the length stays larger
    // than what is left, so substr takes everything to the end.
    return output.substr(from, output.find('\n', from) - from);
}

TEST(LinkCommand, EachMapsLinkRemakesItThroughFromLink) {
    ScratchFolder dir;
    ASSERT_EQ(RunTerrivox(dir.Path(), {"config", "defaults", "-o", "my.vxp"}).Status, 0);
    // The description holds spaces, an ampersand and an equals sign on purpose: the last two also
    // separate the parts of a link, so they survive only when percent-encoded.
    ASSERT_EQ(RunTerrivox(dir.Path(),
                          {"config", "set", "my.vxp", "NumberOfPlayers=2", "HumanControlled=1",
                           "Controller[2]=Computer", "LandWater=60", "BuildableLand=80",
                           "MapSize=Small", "MapDesc=Two & two = four", "RandomForest=on"})
                  .Status,
              0);
    // With a count of 2 the maps are numbered, and the second is the one followed below. Its link
    // has to carry the seed that remakes that map alone, which the command line does not show
    // directly.
    const auto made = RunTerrivox(
        dir.Path(), {"generate", "--config", "my.vxp", "--seed", "5", "--count", "2",
                     "--no-compensate", "--on-unplaced", "ignore", "--link", "--output", "x.pud"});
    ASSERT_EQ(made.Status, 0) << made.All();
    const std::string second = LinkOf(made.Out, "x-2.pud");
    ASSERT_EQ(second.rfind("#seed=", 0), 0u) << made.All();
    // The ampersands on both sides make sure that the whole value is matched, not the beginning of
    // a longer one.
    EXPECT_NE(second.find("&unplaced=ignore&"), std::string::npos) << second;
    EXPECT_NE(second.find("&Compensate=off"), std::string::npos) << second;
    EXPECT_NE(second.find("MapDesc=Two%20%26%20two%20%3D%20four"), std::string::npos) << second;

    // The whole address works as well as the fragment.
    const auto back = RunTerrivox(
        dir.Path(),
        {"config", "from-link", "https://example.org/terrivox/" + second, "-o", "back.vxp"});
    ASSERT_EQ(back.Status, 0) << back.All();
    // "#seed=" is 6 characters long. For "#seed=5&..." the ampersand is at 7, so 7 - 6 = 1
    // character is taken, "5".
    const std::string seed = second.substr(6, second.find('&') - 6);
    EXPECT_NE(back.All().find("terrivox generate --config back.vxp --seed " + seed +
                              " --on-unplaced ignore"),
              std::string::npos)
        << back.All();
    // --no-compensate is not repeated, so back.vxp must have brought it over from the link.
    // --on-unplaced is given again because from-link puts it in the command and not only in the
    // file.
    ASSERT_EQ(
        RunTerrivox(dir.Path(), {"generate", "--config", "back.vxp", "--seed", seed,
                                 "--on-unplaced", "ignore", "--quiet", "--output", "again.pud"})
            .Status,
        0);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(ReadBytes(dir / "again.pud") == ReadBytes(dir / "x-2.pud"));
}

// The layout travels in the link: from-link's command, and the link itself, remake the same
// symmetric bytes as the command that made them.
TEST(LinkCommand, ASymmetricMapsLinkRemakesItsLayout) {
    ScratchFolder dir;
    ASSERT_EQ(RunTerrivox(dir.Path(), {"config", "defaults", "-o", "my.vxp"}).Status, 0);
    ASSERT_EQ(RunTerrivox(dir.Path(), {"config", "set", "my.vxp", "NumberOfPlayers=2",
                                       "HumanControlled=1", "Controller[2]=Computer",
                                       "MapSize=Small", "LandWater=60", "BuildableLand=80"})
                  .Status,
              0);
    const auto made =
        RunTerrivox(dir.Path(), {"generate", "--config", "my.vxp", "--seed", "11", "--symmetry",
                                 "quarter-turn", "--link", "--output", "q.pud"});
    ASSERT_EQ(made.Status, 0) << made.All();
    const std::string link = LinkOf(made.Out, "q.pud");
    EXPECT_NE(link.find("&symmetry=quarter-turn"), std::string::npos) << made.All();
    const std::string seed = link.substr(6, link.find('&') - 6);

    // The bare fragment is passed here, where the test above passes a whole address.
    const auto back = RunTerrivox(dir.Path(), {"config", "from-link", link, "-o", "back.vxp"});
    ASSERT_EQ(back.Status, 0) << back.All();
    // The symmetry has to follow the seed directly in the printed command, as the options are
    // matched as one string.
    EXPECT_NE(back.Out.find("terrivox generate --config back.vxp --seed " + seed +
                            " --symmetry quarter-turn"),
              std::string::npos)
        << back.All();
    ASSERT_EQ(RunTerrivox(dir.Path(), {"generate", "--config", "back.vxp", "--seed", seed,
                                       "--symmetry", "quarter-turn", "--quiet", "--output",
                                       "again.pud"})
                  .Status,
              0);
    EXPECT_TRUE(ReadBytes(dir / "again.pud") == ReadBytes(dir / "q.pud"));

    // The plain map's link names no layout.
    const auto plain = RunTerrivox(dir.Path(), {"generate", "--config", "my.vxp", "--seed", seed,
                                                "--link", "--output", "p.pud"});
    ASSERT_EQ(plain.Status, 0) << plain.All();
    EXPECT_EQ(LinkOf(plain.Out, "p.pud").find("symmetry="), std::string::npos) << plain.All();
    // Shows that the option changes the map. Otherwise the equality above would also hold for a
    // tool that ignored --symmetry.
    EXPECT_FALSE(ReadBytes(dir / "p.pud") == ReadBytes(dir / "q.pud"));
}

TEST(LinkCommand, FromLinkWritesNothingForALinkWithABadPart) {
    // `named` lists the pieces the error has to mention for its link.
    struct Case {
        const char* link;
        std::vector<const char*> named;
    };
    // The first link has a good part after the bad one, and still no file may be written from the
    // good part. The second has two bad parts, and both must be named in one run, so reading
    // cannot stop at the first. Finding "mirror" shows that the valid kinds are listed.
    const Case cases[] = {
        {"#seed=1&LandWater=abc&Climate=Winter", {"LandWater=abc"}},
        // An unknown layout is named with the kinds there are, beside the other broken parts.
        {"#seed=1&symmetry=spiral&MapSize=Huge", {"symmetry=spiral", "mirror", "MapSize=Huge"}},
    };
    for (const Case& c : cases) {
        // A new folder for each link, so a file left by one case cannot be taken for the output of
        // the next.
        ScratchFolder dir;
        const auto r = RunTerrivox(dir.Path(), {"config", "from-link", c.link, "-o", "bad.vxp"});
        // A bad link counts as a usage error, the same status as a bad option value.
        EXPECT_EQ(r.Status, 2) << c.link;
        for (const char* piece : c.named)
            EXPECT_NE(r.All().find(piece), std::string::npos) << c.link << ": " << r.All();
        EXPECT_FALSE(fs::exists(dir / "bad.vxp")) << c.link;
    }
}

}  // namespace
}  // namespace terrivox
