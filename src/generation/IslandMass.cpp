// The island mass: the first raw land and water of an attempt.
//
// Large blobs of land (1) are painted on open water (0) at random spots until the land covers
// the LandWater share. Blob centres are drawn over twice the map width, shifted by half of it, so
// blobs may start up to half a map outside and the coasts reach the edges naturally. From 99
// percent on the map simply starts as all land.
//
// Below 5 percent (unless "Reverse Physics" turns land into the sea-going side) the map becomes
// open water with one 3 by 3 island per player, each centred on that player's start location;
// islands may overlap. In a symmetric layout the first copy's players draw their centres, moved
// into the layout's domain off its axes, and every other player's centre is the image of its
// first-copy player's. Every later stage leaves such a map alone but for the island centres.
#include "generation/PaintBlob.h"
#include "generation/StageLoop.h"
#include "generation/SymmetricStages.h"
#include "generation/TerrainStages.h"
#include "mapfile/TileKind.h"

namespace terrivox {

void LayIslandMass(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    if (s.LandWater >= 99) {
        for (int r = 1; r <= w; ++r)
            for (int q = 1; q <= w; ++q) run.Tile(r, q) = kRawLand;
        return;
    }
    for (int r = 1; r <= w; ++r)
        for (int q = 1; q <= w; ++q) run.Tile(r, q) = kRawWater;

    if (s.LandWater >= 5 || s.ReverseLandAndWaterProperties != 0) {
        const int32_t target = int32_t(s.OnePercent) * int32_t(s.LandWater);
        s.StageCount = 0;
        s.HalfWidth = uint16_t(w / 2);
        RunStageLoop(run, target, kRawWater, kRawLand, [&] {
            int32_t col0 = run.Random.RandInt(2 * w) - s.HalfWidth;
            int32_t row0 = run.Random.RandInt(2 * w) - s.HalfWidth;
            s.BrushRadius = uint16_t(s.LandWater / 2);
            if (s.BrushRadius < 5) s.BrushRadius = 10;
            return int32_t(PaintBlob(run, kRawWater, kRawLand, row0, col0, s.BrushRadius));
        });
        return;
    }

    run.PlayerIslands = 1;
    for (int k = 1; k <= s.NumberOfPlayers; ++k) {
        int r = 0, q = 0;
        if (Symmetric(run)) {
            // The first copy's players draw theirs; the others' are images of them.
            SymmetricIslandStart(run, k, r, q);
        } else {
            r = run.Random.RandInt(w) + 1;
            q = run.Random.RandInt(w) + 1;
        }
        run.StartLocations[k] = TStartLocation{uint8_t(r), uint8_t(q)};
        for (int dr = -1; dr <= 1; ++dr)
            for (int dq = -1; dq <= 1; ++dq)
                if (run.OnMap(r + dr, q + dq)) run.Tile(r + dr, q + dq) = kRawLand;
    }
}

}  // namespace terrivox
