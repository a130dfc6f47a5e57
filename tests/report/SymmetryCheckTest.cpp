// Whether a map follows a symmetric layout, for any map: a real map is found plain, and made
// mirrored by hand it is found mirrored in its tiles, and in its units too once those are
// mirrored as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/MapReader.h"
#include "mapfile/Symmetry.h"
#include "report/SymmetryCheck.h"

namespace terrivox {
namespace {

TEST(SymmetryCheck, FindsTheSymmetryOfAnyMap) {
    const std::string path = std::string(TERRIVOX_SHARED_DIR) + "/maps/44-corners.pud";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shared maps";
    TMapModel map = ReadMapFile(path);
    EXPECT_EQ(SymmetryText(FindSymmetry(map)), "none");
    const int w = map.Width;
    const TSquareMap mirror = Copies(TSymmetry::Mirror)[1];
    for (int y = 0; y < map.Height; ++y)
        for (int x = w / 2; x < w; ++x)
            map.Tiles[size_t(y * w + x)] = MapTile(mirror, map.Tile(w - 1 - x, y));
    EXPECT_EQ(SymmetryText(FindSymmetry(map)), "mirror (tiles only)");
    std::vector<TMapUnit> units;
    for (const TMapUnit& u : map.Units) {
        const int side = MovedFootprint(u.Type);
        if (u.X + side > w / 2) continue;
        units.push_back(u);
        TMapUnit image = u;
        image.X = uint16_t(MapFootprint(mirror, {u.X, u.Y}, side, w).x);
        // Players' units change hands in pairs, 1 with 2, 3 with 4...
        if (u.Owner < 8) image.Owner = uint8_t(u.Owner ^ 1);
        units.push_back(image);
    }
    map.Units = units;
    EXPECT_EQ(SymmetryText(FindSymmetry(map)), "mirror (tiles and units)");
}

}  // namespace
}  // namespace terrivox
