/*
 * Feeds TileKind a table of tile numbers and compares the kind and the shore flag that come back.
 * The numbers sit mostly at the two ends of a range and just outside it, where a wrong limit would
 * show first.
 */
#include <gtest/gtest.h>

#include "mapfile/TileKind.h"

namespace terrivox {
namespace {

// Below 0x100 a land, forest or mountain class covers ten numbers and the gap after it counts as
// water: 0x39 is land, 0x3A is water. The shore flag is separate from the kind, so 0x1FF and 0x200
// are both land but only the second is shore.
TEST(TileKind, SortsEveryRangeInItsOrder) {
    struct Case { uint16_t v; TKind kind; bool shore; };
    const Case cases[] = {
        {0x00, TKind::Water, false},  {0x01, TKind::Water, false},  // raw classes are below every range
        {0x0F, TKind::Water, false},  {0x10, TKind::Water, false},  {0x19, TKind::Water, false},
        {0x1A, TKind::Water, false},  {0x20, TKind::Water, false},  {0x2F, TKind::Water, false},
        {0x30, TKind::Land, false},   {0x39, TKind::Land, false},   {0x3A, TKind::Water, false},
        {0x4F, TKind::Water, false},  {0x50, TKind::Land, false},   {0x59, TKind::Land, false},
        {0x5A, TKind::Water, false},  {0x6F, TKind::Water, false},  {0x70, TKind::Forest, false},
        {0x79, TKind::Forest, false}, {0x7A, TKind::Water, false},  {0x80, TKind::Mountain, false},
        {0x89, TKind::Mountain, false}, {0x8A, TKind::Water, false}, {0xFF, TKind::Water, false},
        {0x100, TKind::Land, false},  {0x1FF, TKind::Land, false},  {0x200, TKind::Land, true},
        {0x221, TKind::Land, true},   {0x2D0, TKind::Land, true},   {0x3FF, TKind::Land, true},
        {0x400, TKind::Mountain, false}, {0x4D0, TKind::Mountain, false}, {0x4FF, TKind::Mountain, false},
        {0x500, TKind::Land, false},  {0x5D0, TKind::Land, false},  {0x6FF, TKind::Land, false},
        {0x700, TKind::Forest, false}, {0x7A1, TKind::Forest, false}, {0xFFFF, TKind::Forest, false},
    };
    for (const Case& c : cases) {
        const TTileKind t = TileKind(c.v);
        EXPECT_EQ(t.kind, c.kind) << std::hex << c.v;
        EXPECT_EQ(t.shore, c.shore) << std::hex << c.v;
    }
}

}  // namespace
}  // namespace terrivox
