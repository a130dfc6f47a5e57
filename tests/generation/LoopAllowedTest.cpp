// The stage loops' allowed cells against the straightforward way. Inside a loop the brush and the
// range painter read the neighbour rule from the loop's allowed cells, and the loop may take them
// from the room measure; a RecountEveryBlob run looks at the neighbours for every blob and builds
// the loop's own cells. On random maps of the ground class, the new class and third classes both
// must paint the same cells with the same draws.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/PipelineFixture.h"
#include "generation/PaintBlob.h"
#include "generation/Rivers.h"
#include "generation/StageLoop.h"
#include "generation/TerrainStages.h"

namespace terrivox {
namespace {

using pipelinetest::PlainRecord;
using pipelinetest::TStageRun;

struct TLoopCase {
    const char* what;
    uint16_t from;
    uint16_t to;
    int toShare;     // percent of cells holding `to` before the loop (0: the room is reused)
    int thirdShare;  // percent of cells holding a third class
};

constexpr TLoopCase kCases[] = {
    {"buildable on clean coast", 0x30, 0x50, 0, 3},
    {"buildable on coast with some", 0x30, 0x50, 10, 3},
    {"forest on clean buildable", 0x50, 0x70, 0, 5},
    {"forest on buildable with some", 0x50, 0x70, 20, 1},
    {"mountains on clean coast", 0x30, 0x80, 0, 2},
    {"mountains on coast with some", 0x30, 0x80, 5, 8},
};

// A w by w map of `from`, with the given shares of `to` and of a third class (water), drawn by a
// generator of its own so the run's draws start at zero.
void Scatter(TStageRun& t, const TLoopCase& c, uint32_t seed) {
    TRandom pick(seed * 7919u + 1u);
    const int w = t.settings.MapSize;
    for (int r = 1; r <= w; ++r)
        for (int q = 1; q <= w; ++q) {
            const int d = pick.RandInt(100);
            t.run->Tile(r, q) = d < c.thirdShare               ? 0x10
                                : d < c.thirdShare + c.toShare ? c.to
                                                               : c.from;
        }
}

struct TPainted {
    std::vector<uint16_t> tiles;
    std::vector<uint8_t> marks;
    int32_t stageCount;
    uint64_t draws;
    int32_t open;
};

// One stage loop to the full share of the room: the painters used by the stage of that class, the
// mountain loop with its ranges and secret passes.
TPainted PaintLoop(const TLoopCase& c, int w, uint32_t seed, bool recount) {
    TStageRun t(PlainRecord(w, 60), seed);
    Scatter(t, c, seed);
    t.run->RecountEveryBlob = recount;
    t.settings.EnableSecretMountainPasses = 1;
    const TAllowedCells room(*t.run, c.from, c.from);
    TPainted out;
    out.open = TStageLoop(*t.run, c.from, c.to, recount ? nullptr : &room).OpenCells();
    t.settings.StageCount = 0;
    RunStageLoop(*t.run, room.Count(), c.from, c.to, &room, [&] {
        if (c.to == 0x80 && t.random.RandInt(100) > 60) return RaiseRange(*t.run);
        const int32_t col0 = t.random.RandInt(w + 2) - 1;
        const int32_t row0 = t.random.RandInt(w + 2) - 1;
        const int32_t size = t.random.RandInt(10) + 2;
        return int32_t(PaintBlob(*t.run, c.from, c.to, row0, col0, uint16_t(size)));
    });
    for (int r = 1; r <= w; ++r)
        for (int q = 1; q <= w; ++q) {
            out.tiles.push_back(t.run->Tile(r, q));
            out.marks.push_back(t.run->Mark(r, q));
        }
    out.stageCount = t.settings.StageCount;
    out.draws = t.random.Draws();
    return out;
}

TEST(LoopAllowed, PaintersInALoopPaintWhatTheNeighbourLookPaints) {
    for (const TLoopCase& c : kCases)
        for (int w : {32, 64})
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                const TPainted fast = PaintLoop(c, w, seed, false);
                const TPainted plain = PaintLoop(c, w, seed, true);
                ASSERT_GT(plain.draws, 0u) << c.what;
                EXPECT_EQ(fast.open, plain.open) << c.what << " size " << w << " seed " << seed;
                EXPECT_EQ(fast.draws, plain.draws) << c.what << " size " << w << " seed " << seed;
                EXPECT_EQ(fast.stageCount, plain.stageCount) << c.what << " seed " << seed;
                EXPECT_EQ(fast.tiles, plain.tiles) << c.what << " size " << w << " seed " << seed;
                EXPECT_EQ(fast.marks, plain.marks) << c.what << " size " << w << " seed " << seed;
            }
}

// The room measure stands in for the loop's own cells only while no cell holds the new class: a
// cell of it lets its neighbours take the class as well.
TEST(LoopAllowed, TheRoomStandsInOnlyWhileNoCellHoldsTheNewClass) {
    TStageRun t(PlainRecord(32, 60), 1);
    t.Fill(0x30);
    t.run->Tile(10, 10) = 0x10;  // blocks its eight neighbours
    t.run->Tile(20, 20) = 0x80;
    const TAllowedCells room(*t.run, 0x30, 0x30);
    // The room blocks the mountain's neighbours too; the loop does not.
    EXPECT_EQ(room.Count(), 32 * 32 - 2 * 8);
    const TStageLoop loop(*t.run, 0x30, 0x80, &room);
    EXPECT_EQ(loop.OpenCells(), 32 * 32 - 9 - 1);
    EXPECT_EQ(loop.Count(), 1);
    const uint8_t* cells = loop.AllowedCells(0x30, 0x80);
    ASSERT_NE(cells, nullptr);
    EXPECT_NE(cells, room.Cells());
    EXPECT_EQ(cells[TGenerationRun::Index(19, 19)], 1);

    t.run->Tile(20, 20) = 0x30;
    const TAllowedCells clean(*t.run, 0x30, 0x30);
    const TStageLoop reused(*t.run, 0x30, 0x80, &clean);
    EXPECT_EQ(reused.OpenCells(), 32 * 32 - 9);
    EXPECT_EQ(reused.AllowedCells(0x30, 0x80), clean.Cells());
    // Only the loop's own pair reads them; the raw classes have none.
    EXPECT_EQ(reused.AllowedCells(0x30, 0x50), nullptr);
    EXPECT_EQ(TStageLoop(*t.run, 1, 0).AllowedCells(1, 0), nullptr);
}

// The counts come row by row: a full row of the largest map counts whole.
TEST(LoopAllowed, CountsFullRowsOfTheLargestMap) {
    TStageRun t(PlainRecord(128, 60), 1);
    t.Fill(0x30);
    const TAllowedCells room(*t.run, 0x30, 0x30);
    EXPECT_EQ(room.Count(), 128 * 128);
    EXPECT_EQ(room.HeldCount(), 128 * 128);
    EXPECT_EQ(TStageLoop(*t.run, 0x30, 0x80, &room).OpenCells(), 128 * 128);
}

}  // namespace
}  // namespace terrivox
