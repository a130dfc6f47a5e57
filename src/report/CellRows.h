// A yes or no per cell of a map, kept as rows of bits: cell (x, y) is bit x % 64 of word
// y * Words + x / 64. Bits past the map's width stay clear, so whole words can be shifted and
// combined without masking; sixty-four cells cost one operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace terrivox {

struct TCellRows {
    int Width = 0;
    int Height = 0;
    int Words = 0;  // per row
    std::vector<uint64_t> Bits;

    TCellRows() = default;
    TCellRows(int width, int height)
        : Width(width),
          Height(height),
          Words((width + 63) / 64),
          Bits(std::size_t(Words) * std::size_t(height), 0) {}

    uint64_t* Row(int y) { return Bits.data() + std::size_t(y) * std::size_t(Words); }
    const uint64_t* Row(int y) const { return Bits.data() + std::size_t(y) * std::size_t(Words); }
    bool Test(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1; }
};

}  // namespace terrivox
