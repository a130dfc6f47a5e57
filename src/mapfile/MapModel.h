// A WarCraft II map as the previews, the balance report and `terrivox info` see it: what a map
// file holds, whichever program wrote it. A map read from a file and a finished generation run
// both become one of these, so the same renderer and report serve both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace terrivox {

// The game's sixteen player slots; slots 0..7 are the players, 15 owns neutral units.
constexpr int kMapSlots = 16;
constexpr uint8_t kNeutralOwner = 15;

// One unit record: x = column - 1, y = row - 1, as the file stores it.
struct TMapUnit {
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t Type = 0;
    uint8_t Owner = 0;
    uint16_t Data = 0;
};

// One section as found in the file: tag, length of its data, offset of its data.
struct TMapSection {
    std::string Tag;
    uint32_t Length = 0;
    uint32_t Offset = 0;
};

enum class TEra : uint8_t { Forest = 0, Winter = 1, Wasteland = 2, Swamp = 3 };

struct TMapModel {
    int Width = 0;
    int Height = 0;
    uint16_t Version = 0x11;
    TEra Era = TEra::Forest;
    std::string Description;
    // Per slot 0..15, as the file holds them (OWNR, SIDE, AIPL, SGLD, SLBR, SOIL).
    std::array<uint8_t, kMapSlots> Owner{};
    std::array<uint8_t, kMapSlots> Race{};
    std::array<uint8_t, kMapSlots> Strategy{};
    std::array<uint16_t, kMapSlots> StartGold{};
    std::array<uint16_t, kMapSlots> StartLumber{};
    std::array<uint16_t, kMapSlots> StartOil{};
    // Width x Height tile numbers and movement words, row order.
    std::vector<uint16_t> Tiles;
    std::vector<uint16_t> Movement;
    std::vector<TMapUnit> Units;
    // The sections in file order (empty for a model built from a run).
    std::vector<TMapSection> Sections;

    // Cell at zero-based column x, row y.
    uint16_t Tile(int x, int y) const { return Tiles[static_cast<std::size_t>(y * Width + x)]; }
    bool OnMap(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

const char* EraName(TEra era);

}  // namespace terrivox
