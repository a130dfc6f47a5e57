// Drawing order: terrain, then every unit but the start locations in the order of the unit
// list, each with a darker rim once it is large enough, then the start locations last so that
// no building covers them. A pixel that straddles two quarters (the middle row and column of an
// odd scale, the only pixel at scale 1) takes the mean colour of the quarters it touches, so
// small previews still show thin coastlines.
#include "preview/Minimap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "mapfile/GameUnits.h"
#include "preview/MinimapPalette.h"
#include "preview/TileTerrain.h"

namespace terrivox {

namespace {

// Which halves of a cell a pixel row or column lies in: bit 0 the first half, bit 1 the second.
int Halves(int offset, int scale) {
    const int twice = 2 * offset + 1;
    if (twice < scale) return 1;
    if (twice > scale) return 2;
    return 3;
}

TRgb Mean(const TRgb* colours, int n) {
    int r = 0, g = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        r += colours[i].R;
        g += colours[i].G;
        b += colours[i].B;
    }
    return {uint8_t((r + n / 2) / n), uint8_t((g + n / 2) / n), uint8_t((b + n / 2) / n)};
}

void DrawTerrain(const TMapModel& map, int scale, TRgbaImage& image) {
    for (int y = 0; y < map.Height; ++y) {
        for (int x = 0; x < map.Width; ++x) {
            const TQuarters q = TileQuarters(map.Tile(x, y));
            TRgb colour[4];
            for (int i = 0; i < 4; ++i) colour[i] = TerrainColour(map.Era, q[i]);
            for (int py = 0; py < scale; ++py) {
                const int rows = Halves(py, scale);
                for (int px = 0; px < scale; ++px) {
                    const int cols = Halves(px, scale);
                    TRgb touched[4];
                    int n = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int row = i < 2 ? 1 : 2;
                        const int col = (i & 1) ? 2 : 1;
                        if ((rows & row) && (cols & col)) touched[n++] = colour[i];
                    }
                    image.Set(x * scale + px, y * scale + py, Mean(touched, n));
                }
            }
        }
    }
}

void FillCells(int x, int y, int size, int scale, TRgb colour, TRgbaImage& image) {
    const int x0 = x * scale, y0 = y * scale;
    const int x1 = std::min(image.Width, (x + size) * scale);
    const int y1 = std::min(image.Height, (y + size) * scale);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) image.Set(px, py, colour);
}

// From scale 2 and four pixels a side up, a footprint gets a rim in a darker shade (one pixel
// wide per four of scale, at least one), so a unit shows on ground of its own colour (White on
// snow) and a gold mine is not taken for a yellow player's building. At scale 1 a pixel is a
// cell and keeps the unit's own colour.
constexpr int kRimMinSide = 4;

void DrawFootprint(const TMapUnit& u, int scale, TRgb fill, TRgb rim, TRgbaImage& image) {
    const int size = UnitFootprint(u.Type);
    FillCells(u.X, u.Y, size, scale, fill, image);
    const int side = size * scale;
    if (scale < 2 || side < kRimMinSide) return;
    const int x0 = u.X * scale, y0 = u.Y * scale;
    const int width = std::max(1, scale / 4);
    for (int py = 0; py < side; ++py)
        for (int px = 0; px < side; ++px) {
            const int ix = x0 + px, iy = y0 + py;
            const bool onRim =
                std::min(std::min(px, py), std::min(side - 1 - px, side - 1 - py)) < width;
            if (onRim && ix < image.Width && iy < image.Height) image.Set(ix, iy, rim);
        }
}

TRgb UnitColour(const TMapUnit& u) {
    if (u.Type == kOilPatch) return kOilPatchColour;
    return PlayerColour(u.Owner);
}

// Two rings, white outside and black inside, fill the cells around the start cell: the white
// one half a cell wide (a pixel at least), the black one the rest, so that at odd scales no
// building under the frame shows between it and the start cell. The start cells themselves are
// filled after every frame is drawn, so that two starts side by side (a Mayhem map can make
// them) both stay visible.
void DrawStartFrame(const TMapUnit& u, int scale, TRgbaImage& image) {
    const int t = std::max(1, scale / 2);
    const int x0 = (u.X - 1) * scale, y0 = (u.Y - 1) * scale;
    const int side = 3 * scale;
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px) {
            const int ix = x0 + px, iy = y0 + py;
            if (ix < 0 || iy < 0 || ix >= image.Width || iy >= image.Height) continue;
            const bool inStartCell = px >= scale && px < 2 * scale && py >= scale && py < 2 * scale;
            if (inStartCell) continue;
            const int edge = std::min(std::min(px, py), std::min(side - 1 - px, side - 1 - py));
            if (edge < t)
                image.Set(ix, iy, kStartFrameOuter);
            else
                image.Set(ix, iy, kStartFrameInner);
        }
    }
}

}  // namespace

TRgbaImage RenderMinimap(const TMapModel& map, int scale) {
    if (scale < 1 || scale > kMaxMinimapScale) {
        throw std::invalid_argument("scale " + std::to_string(scale) + " is outside 1.." +
                                    std::to_string(kMaxMinimapScale));
    }
    if (map.Width < 0 || map.Height < 0 ||
        map.Tiles.size() != std::size_t(map.Width) * map.Height) {
        throw std::invalid_argument("the map's tiles do not match its dimensions");
    }
    TRgbaImage image(map.Width * scale, map.Height * scale);
    DrawTerrain(map, scale, image);
    for (const TMapUnit& u : map.Units) {
        if (IsStartLocation(u.Type) || !map.OnMap(u.X, u.Y)) continue;
        if (u.Type == kGoldMine) {
            DrawFootprint(u, scale, kGoldMineColour, kGoldMineRimColour, image);
            continue;
        }
        const TRgb colour = UnitColour(u);
        DrawFootprint(u, scale, colour, UnitRimColour(colour), image);
    }
    for (const TMapUnit& u : map.Units) {
        if (IsStartLocation(u.Type) && map.OnMap(u.X, u.Y)) DrawStartFrame(u, scale, image);
    }
    for (const TMapUnit& u : map.Units) {
        if (IsStartLocation(u.Type) && map.OnMap(u.X, u.Y))
            FillCells(u.X, u.Y, 1, scale, PlayerColour(u.Owner), image);
    }
    return image;
}

}  // namespace terrivox
