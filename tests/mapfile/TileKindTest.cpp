// The generator's tile kinds and the balance report's ground kinds side by side, and both
// against the game's own maps: a tile is water exactly when the game's movement word lets ships
// on it (for the report, also the shore tiles, which nobody uses).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mapfile/MapReader.h"
#include "mapfile/TileKind.h"
#include "preview/TileTerrain.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;

struct TKindRow {
    const char* what;
    uint16_t tile;
    TKind kind;
    bool shore;
    TGround ground;
    bool buildable;
};

constexpr TKind W = TKind::Water, L = TKind::Land, F = TKind::Forest, M = TKind::Mountain;

class TileKinds : public testing::TestWithParam<TKindRow> {};

TEST_P(TileKinds, AgreeWithTheGroundKind) {
    const TKindRow& row = GetParam();
    const TTileKind t = TileKind(row.tile);
    EXPECT_EQ(t.kind, row.kind);
    EXPECT_EQ(t.shore, row.shore);
    const TGroundKind g = GroundKind(row.tile);
    EXPECT_EQ(g.Ground, row.ground);
    EXPECT_EQ(g.Buildable, row.buildable);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TileKinds,
    testing::Values(TKindRow{"raw_water", 0x00, W, false, TGround::Blank, false},
                    TKindRow{"raw_land_or_blank", 0x01, W, false, TGround::Blank, false},
                    TKindRow{"water", 0x10, W, false, TGround::Water, false},
                    TKindRow{"water_variation", 0x13, W, false, TGround::Water, false},
                    TKindRow{"dark_water", 0x20, W, false, TGround::Water, false},
                    TKindRow{"coast", 0x30, L, false, TGround::Land, false},
                    TKindRow{"coast_decorated", 0x39, L, false, TGround::Land, false},
                    TKindRow{"dark_coast", 0x40, L, false, TGround::Land, false},
                    TKindRow{"ground", 0x50, L, false, TGround::Land, true},
                    TKindRow{"dark_ground", 0x6A, L, false, TGround::Land, true},
                    TKindRow{"forest", 0x72, F, false, TGround::Forest, false},
                    TKindRow{"mountains", 0x83, M, false, TGround::Mountains, false},
                    TKindRow{"human_wall", 0x90, M, false, TGround::Wall, false},
                    TKindRow{"beyond_walls", 0xD0, M, false, TGround::Blank, false},
                    TKindRow{"dark_against_light_water", 0x120, W, false, TGround::Water, false},
                    TKindRow{"dark_against_light_water_last", 0x1FF, W, false, TGround::Water,
                             false},
                    TKindRow{"shore", 0x221, L, true, TGround::Water, false},
                    TKindRow{"dark_against_light_coast", 0x340, L, true, TGround::Land, false},
                    TKindRow{"mountain_edge", 0x4D0, M, false, TGround::Mountains, false},
                    TKindRow{"coast_against_ground", 0x520, L, false, TGround::Land, false},
                    TKindRow{"dark_against_light_ground", 0x612, L, false, TGround::Land, true},
                    TKindRow{"forest_edge", 0x7A1, F, false, TGround::Forest, false},
                    TKindRow{"wall_piece", 0x905, M, false, TGround::Wall, false},
                    TKindRow{"no_tile", 0xFFFF, M, false, TGround::Blank, false}),
    [](const testing::TestParamInfo<TKindRow>& info) { return std::string(info.param.what); });

// The region map looks a tile's kind up by its number without the low four bits.
TEST(TileKindTable, HoldsTheKindOfEveryTileNumber) {
    constexpr auto table = TileKindTable([](TTileKind t) { return t; });
    for (uint32_t v = 0; v < 0x10000; ++v) {
        const TTileKind t = TileKind(uint16_t(v));
        ASSERT_EQ(table[v >> 4].kind, t.kind) << std::hex << v;
        ASSERT_EQ(table[v >> 4].shore, t.shore) << std::hex << v;
    }
}

// The movement word's bit for cells ships can sail on.
constexpr uint16_t kShipsBit = 0x40;

TEST(TileKindsOnTheGamesMaps, WaterIsWhereShipsSail) {
    const fs::path dir = fs::path(TERRIVOX_SHARED_DIR) / "maps";
    if (!fs::exists(dir)) GTEST_SKIP() << "no shared maps";
    int maps = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".pud") continue;
        TMapModel map;
        try {
            map = ReadMapFile(entry.path().string());
        } catch (const MapFormatError&) {
            continue;  // a size the game does not take (one map of the collection is 256 wide)
        }
        ++maps;
        for (size_t i = 0; i < map.Tiles.size(); ++i) {
            const uint16_t tile = map.Tiles[i];
            const bool water = (map.Movement[i] & kShipsBit) != 0;
            ASSERT_EQ(TileKind(tile).kind == TKind::Water, water)
                << entry.path().filename() << " tile " << std::hex << tile;
            // The balance report also counts the shore of water against coast as water: no
            // ship sails it, and no land unit stands on it either.
            const bool shore = (tile >> 8) == 0x2;
            ASSERT_EQ(GroundKind(tile).Ground == TGround::Water, water || shore)
                << entry.path().filename() << " tile " << std::hex << tile;
            if (shore) {
                ASSERT_FALSE(WalkableWord(map.Movement[i]))
                    << entry.path().filename() << " tile " << std::hex << tile;
            }
        }
    }
    EXPECT_GE(maps, 10);
}

}  // namespace
}  // namespace terrivox
