// An image as four bytes per pixel (red, green, blue, alpha), rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace terrivox {

struct TRgb {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    bool operator==(const TRgb&) const = default;
};

struct TRgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    TRgbaImage() = default;
    TRgbaImage(int width, int height)
        : Width(width), Height(height), Rgba(std::size_t(width) * height * 4, 0) {}

    TRgb At(int x, int y) const {
        const uint8_t* p = &Rgba[(std::size_t(y) * Width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    void Set(int x, int y, TRgb c) {
        uint8_t* p = &Rgba[(std::size_t(y) * Width + x) * 4];
        p[0] = c.R;
        p[1] = c.G;
        p[2] = c.B;
        p[3] = 255;
    }
};

}  // namespace terrivox
