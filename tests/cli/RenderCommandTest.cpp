/*
 * Runs the built tool's render command and checks the preview it writes by the pixel size in the
 * PNG header, not by its colours. Maps come from memory or from the shared folders, and outputs go
 * to a scratch folder that is removed with the test. Refused maps and unwritable outputs must end
 * with status 1, bad scales with status 2.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "InfoRenderRun.h"

namespace terrivox {
namespace {

using test::TMapImage;
using test::TScratch;

// Width and height of a PNG file, or 0, 0 when it is not one.
std::pair<int, int> PngSize(const std::filesystem::path& p) {
    // A missing file reads as empty, which libpng refuses, so it also ends as 0, 0.
    const std::string bytes = test::ReadText(p);
    png_image png{};
    // libpng checks the version before it reads, and expects the rest of the struct to be zero.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {0, 0};
    const std::pair<int, int> size{int(png.width), int(png.height)};
    // The pixels are not read, so the state that the begin call set up has to be released here.
    png_image_free(&png);
    return size;
}

TEST(RenderCommand, WritesThePreviewNextToTheMapByDefault) {
    TScratch dir("render-default");
    const auto map = dir.Write("small.pud", TMapImage::Standard(32).Bytes());
    const auto r = dir.Run({"render", map});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // 32 cells give 128 pixels, so the scale used without the option is 4 for this map.
    EXPECT_EQ(PngSize(dir.Dir / "small.png"), std::make_pair(128, 128));
    EXPECT_NE(r.Out.find("small.png (128 by 128 pixels)"), std::string::npos) << r.Out;
}

TEST(RenderCommand, TakesTheOutputAndTheScale) {
    TScratch dir("render-options");
    const auto map = dir.Write("m.pud", TMapImage::Standard(64, 0x10).Bytes());
    const auto out = (dir.Dir / "preview.png").string();
    ASSERT_EQ(dir.Run({"render", map, "-o", out, "--scale", "2"}).Status, 0);
    EXPECT_EQ(PngSize(out), std::make_pair(128, 128));
    // Writes over the same file: 64 * 2 = 128 before, 64 * 1 = 64 now, so an old image left in
    // place would be noticed.
    ASSERT_EQ(dir.Run({"render", map, "--output", out, "--scale", "1"}).Status, 0);
    EXPECT_EQ(PngSize(out), std::make_pair(64, 64));
    for (const char* scale : {"0", "33", "two"})
        EXPECT_EQ(dir.Run({"render", map, "--scale", scale}).Status, 2) << scale;
}

TEST(RenderCommand, ANonMapWritesNoImageAndEndsWithStatusOne) {
    TScratch dir("render-bad");
    auto image = TMapImage::Standard(32);
    // Two 16-bit numbers with the low byte first: 0, 1 is 0x0100, or 256, for both width and
    // height.
    image.Data("DIM ") = {0, 1, 0, 1};
    const auto map = dir.Write("big.pud", image.Bytes());
    const auto r = dir.Run({"render", map});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("256 by 256 are not supported"), std::string::npos) << r.Err;
    EXPECT_FALSE(std::filesystem::exists(dir.Dir / "big.png"));

    const auto good = dir.Write("good.pud", TMapImage::Standard(32).Bytes());
    // The map is good and only the output folder is missing, so the failure comes from writing,
    // and the tool is not expected to create the folders.
    const auto unwritable = (dir.Dir / "no" / "such" / "folder.png").string();
    const auto w = dir.Run({"render", good, "-o", unwritable});
    EXPECT_EQ(w.Status, 1);
    EXPECT_NE(w.Err.find(unwritable + ": Invalid filename"), std::string::npos) << w.Err;
}

TEST(RenderCommand, RendersTheRealAndReferenceMaps) {
    TScratch dir("render-real");
    int rendered = 0;
    for (const char* folder : {"maps", "golden"}) {
        const auto maps = std::filesystem::path(TERRIVOX_SHARED_DIR) / folder;
        if (!std::filesystem::is_directory(maps)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(maps)) {
            if (entry.path().extension() != ".pud") continue;
            const auto out = dir.Dir / entry.path().filename().replace_extension(".png");
            const auto r = dir.Run({"render", entry.path().string(), "-o", out.string()});
            if (entry.path().filename() == "8diablomaze.pud") {
                EXPECT_EQ(r.Status, 1);
                EXPECT_FALSE(std::filesystem::exists(out));
                continue;
            }
            EXPECT_EQ(r.Status, 0) << entry.path() << r.Err;
            // PngSize gives 0 for a broken file, so this also checks that the output is a PNG.
            EXPECT_GE(PngSize(out).first, 128) << entry.path();
            ++rendered;
        }
    }
    // Without this a machine that lacks the shared folders would report a pass with nothing
    // rendered.
    if (rendered == 0) GTEST_SKIP() << "no shared maps";
}

}  // namespace
}  // namespace terrivox
