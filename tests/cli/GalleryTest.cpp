// terrivox generate --gallery: the page lists every map made, and a real browser draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "common/Records.h"
#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"
#include "mapfile/MapReader.h"
#include "report/Balance.h"
#include "settings/ConfigFile.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::ScratchFolder;

int Shell(const ScratchFolder& dir, const std::string& command) {
    const int raw = std::system(("cd '" + dir.Path().string() + "' && " + command).c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The text between `open` and `close` after `from`; moves `from` past it.
std::string Between(const std::string& text, std::size_t& from, const std::string& open,
                    const std::string& close) {
    const std::size_t a = text.find(open, from);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(close, a + open.size());
    from = b;
    return text.substr(a + open.size(), b - a - open.size());
}

struct TListed {
    std::string file, seed, command;
};

std::vector<TListed> Listed(const std::string& html) {
    std::vector<TListed> maps;
    for (std::size_t at = html.find("<article"); at != std::string::npos;
         at = html.find("<article", at)) {
        TListed m;
        Between(html, at, "<a href=\"", "\"");
        m.file = Between(html, at, "\">", "</a>");
        m.seed = Between(html, at, "seed <b>", "</b>");
        m.command = Between(html, at, "<code>", "</code>");
        maps.push_back(m);
    }
    return maps;
}

// Four players on 64 by 64 land and water: maps that score differently, so an order can be
// told from its reverse.
void WriteConfig(const ScratchFolder& dir) {
    WriteConfigFile(testkit::FourPlayerLand(), dir / "c.vxp");
}

TEST(Gallery, ListsEveryMapFairestFirstWithTheSeedAndCommandThatRemakeIt) {
    ScratchFolder dir;
    WriteConfig(dir);
    fs::create_directories(dir.Path() / "maps");
    const testkit::TToolRun run = testkit::RunTerrivoxLine(
        dir.Path(),
        "generate --config c.vxp --seed 5 --count 4 --fairest-of 2 --output maps/m.pud "
        "--on-unplaced ignore --gallery g --quiet");
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string& out = run.Out;
    const std::string html = ReadBytes(dir / "g/index.html");
    const std::vector<TListed> listed = Listed(html);
    ASSERT_EQ(listed.size(), 4u) << html.substr(0, 2000);

    // Fairest first, and equal scores in the order made (the files are numbered so).
    std::vector<TBalanceScore> scores;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const TListed& m = listed[i];
        EXPECT_NE(out.find(m.file + ": seed " + m.seed + "\n"), std::string::npos) << m.file << "\n"
                                                                                   << out;
        scores.push_back(BalanceReport(ReadMapFile(dir / m.file), 4).Score);
        if (i > 0) {
            EXPECT_FALSE(FairerThan(scores[i], scores[i - 1])) << "not fairest first at " << m.file;
            if (scores[i] == scores[i - 1]) {
                EXPECT_GT(m.file, listed[i - 1].file) << "a tie out of the order made";
            }
        }
    }
    ASSERT_TRUE(FairerThan(scores.front(), scores.back()))
        << "the maps all score the same: the order cannot be checked";
    // Every map once; the page needs nothing from outside.
    for (const char* file : {"maps/m-1.pud", "maps/m-2.pud", "maps/m-3.pud", "maps/m-4.pud"})
        EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                                [&](const TListed& m) { return m.file == file; }),
                  1)
            << file;
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("http"), std::string::npos);
    const std::string image = "src=\"data:image/png;base64,";
    std::size_t images = 0;
    for (auto at = html.find(image); at != std::string::npos; at = html.find(image, at + 1))
        ++images;
    EXPECT_EQ(images, 4u);

    // The command beside a map remakes it alone.
    const TListed& last = listed.back();
    ASSERT_EQ(last.command.rfind("terrivox generate ", 0), 0u) << last.command;
    fs::create_directories(dir.Path() / "again/maps");
    fs::copy_file(dir.Path() / "c.vxp", dir.Path() / "again/c.vxp");
    const testkit::TToolRun again = testkit::RunTerrivoxLine(
        dir.Path() / "again", last.command.substr(std::string("terrivox ").size()) + " --quiet");
    ASSERT_EQ(again.Status, 0) << last.command << "\n" << again.Err;
    EXPECT_EQ(ReadBytes(dir / ("again/" + last.file)), ReadBytes(dir / last.file));
}

// A gallery that cannot be written is told, with the page's path, and the run ends with status
// 1; the maps themselves are written all the same.
TEST(Gallery, ThatCannotBeWrittenIsToldAndFailsTheRun) {
    ScratchFolder dir;
    WriteConfig(dir);
    testkit::WriteBytes(dir / "plain.txt", "not a folder");
    for (const char* gallery : {"plain.txt", "plain.txt/g"}) {
        fs::remove(dir.Path() / "m.pud");
        const testkit::TToolRun run = testkit::RunTerrivox(
            dir.Path(), {"generate", "--config", "c.vxp", "--seed", "4", "--output", "m.pud",
                         "--on-unplaced", "ignore", "--quiet", "--gallery", gallery});
        EXPECT_EQ(run.Status, 1) << gallery;
        const std::string& err = run.Err;
        EXPECT_NE(err.find(std::string(gallery) + "/index.html: "), std::string::npos)
            << gallery << "\n"
            << err;
        EXPECT_TRUE(fs::exists(dir.Path() / "m.pud")) << gallery;
        EXPECT_EQ(ReadBytes(dir / "plain.txt"), "not a folder");
    }
}

// Headless Chromium draws the page as a user would see it; both orders must draw, and differ.
TEST(Gallery, DrawsInARealBrowserInBothOrders) {
    ASSERT_EQ(std::system("command -v chromium >/dev/null 2>&1"), 0)
        << "chromium is not installed (scripts/deps.sh installs it)";
    ScratchFolder dir;
    WriteConfig(dir);
    ASSERT_EQ(testkit::RunTerrivoxLine(dir.Path(),
                                       "generate --config c.vxp --seed 8 --count 6 --output m.pud "
                                       "--on-unplaced ignore --gallery g --quiet")
                  .Status,
              0);
    std::string html = ReadBytes(dir / "g/index.html");
    const auto score = html.find("id=\"score\" checked"), made = html.find("id=\"made\">");
    ASSERT_NE(score, std::string::npos);
    ASSERT_NE(made, std::string::npos);
    html.replace(made, 10, "id=\"made\" checked>");
    html.replace(score, 18, "id=\"score\"");
    testkit::WriteBytes(dir / "g/made.html", html);
    // --user-data-dir keeps the browser's profile in the scratch folder; as root it needs
    // --no-sandbox.
    for (const char* page : {"index", "made"}) {
        const std::string shot = std::string(page) + ".png";
        Shell(dir,
              "timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars "
              "--user-data-dir=profile --window-size=1300,1100 --screenshot=" +
                  shot + " file://" + (dir / "g/") + page + ".html >/dev/null 2>&1");
        const std::string png = ReadBytes(dir / shot);
        ASSERT_GT(png.size(), 10000u) << page;
        EXPECT_EQ(png.substr(1, 3), "PNG") << page;
    }
    // The six maps are not all equally fair, so the two orders draw different pages.
    EXPECT_NE(ReadBytes(dir / "index.png"), ReadBytes(dir / "made.png"));
}

}  // namespace
}  // namespace terrivox
