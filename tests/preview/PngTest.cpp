/*
 * Checks PNG encoding and file writing by round trip: Gradient makes an image, EncodePng or
 * WritePng encodes it, and Decode reads the bytes back through libpng. The file tests work inside
 * a TempFolder, where counting the entries shows whether a temporary file was left behind. Failed
 * writes must throw FileError and leave what stood at the target.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "preview/PngWriter.h"
#include "settings/FileError.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;

TRgbaImage Decode(const std::vector<uint8_t>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) << png.message;
    // Set between the two calls: the first fills in the format from the header, the second
    // converts to the one asked for here.
    png.format = PNG_FORMAT_RGBA;
    TRgbaImage image(int(png.width), int(png.height));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, image.Rgba.data(), 0, nullptr)) << png.message;
    return image;
}

TRgbaImage Gradient(int w, int h) {
    TRgbaImage image(w, h);
    // At 37 by 11 the largest values are 36 * 7 = 252 and 10 * 13 = 130, so no channel wraps.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {uint8_t(x * 7), uint8_t(y * 13), uint8_t(x ^ y)});
    return image;
}

std::vector<uint8_t> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempFolder {
    // Process id and test name keep tests running at once apart; the name exists only while a test
    // runs.
    fs::path path = fs::temp_directory_path() /
                    ("terrivox-png-" + std::to_string(getpid()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(PngTest, EncodesEveryPixelSoItDecodesTheSame) {
    const TRgbaImage image = Gradient(37, 11);
    const TRgbaImage back = Decode(EncodePng(image));
    EXPECT_EQ(back.Width, 37);
    EXPECT_EQ(back.Height, 11);
    EXPECT_EQ(back.Rgba, image.Rgba);
}

TEST(PngTest, RefusesAnEmptyImage) { EXPECT_THROW(EncodePng(TRgbaImage()), std::runtime_error); }

TEST(PngTest, WritesTheFileAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const fs::path target = dir.path / "map.png";
    // The unnamed stream closes at the semicolon, so the old content is on disk before WritePng
    // replaces it.
    std::ofstream(target) << "old";
    WritePng(Gradient(8, 8), target.string());
    EXPECT_EQ(Decode(FileBytes(target)).Rgba, Gradient(8, 8).Rgba);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(PngTest, FailsWithTheFileErrorTextAndKeepsWhatWasThere) {
    TempFolder dir;
    try {
        WritePng(Gradient(2, 2), (dir.path / "missing" / "map.png").string());
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");  // the folder is missing, not just the file
    }
    // A folder in the way: the rename fails, the folder stays, the temporary file goes.
    const fs::path folder = dir.path / "taken.png";
    fs::create_directories(folder / "inside");
    EXPECT_THROW(WritePng(Gradient(2, 2), folder.string()), FileError);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // The iterator does not descend, so only taken.png counts, not the folder inside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace terrivox
