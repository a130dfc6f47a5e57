/*
 * Checks AddUnit, which the placement steps rely on to write unit records and mark the cells they
 * cover. Tests look at raw bytes where the layout matters and otherwise at decoded records. Rows
 * and columns passed in count from 1, but are stored from 0.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"

namespace terrivox::testkit {
namespace {

using UnitList = PlacementTest;

TEST_F(UnitList, RecordsTheMapFileUnitRecordAndMarksTheFootprint) {
    settings.ResGoldAmt = 0x1234;
    ASSERT_TRUE(AddUnit(*run, 5, 7, kOwnerNeutral, kTypeGoldMine, 3));
    EXPECT_EQ(settings.UnitListLength, 8);
    // Column 7 and row 5 are stored as 6 and 4, each in two bytes with the low one first. Type and
    // owner follow, then the low byte of 0x1234 and a zero.
    const uint8_t expected[8] = {6, 0, 4, 0, 92, 15, 0x34, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(run->UnitList[i], expected[i]) << "byte " << i;
    // The loop goes one cell beyond the mine on each side, to catch marks outside the footprint.
    for (int r = 4; r <= 8; ++r)
        for (int q = 6; q <= 10; ++q) {
            const bool inside = r >= 5 && r <= 7 && q >= 7 && q <= 9;
            EXPECT_EQ(run->Mark(r, q), inside ? 92 : 0) << r << "," << q;
        }
}

TEST_F(UnitList, OilPatchCarriesTheLowByteOfItsAmountAndOtherUnitsNone) {
    settings.ResOilAmt = 0x2FF;
    settings.ResGoldAmt = 0x77;
    ASSERT_TRUE(AddUnit(*run, 2, 2, kOwnerNeutral, kTypeOilPatch, 3));
    ASSERT_TRUE(AddUnit(*run, 10, 10, 3, 74, 4));
    const auto units = Records();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].data, 0xFF);
    EXPECT_EQ(units[1].data, 0);
    EXPECT_EQ(units[1].owner, 3);
}

TEST_F(UnitList, RefusesATakenFootprintButAStartLocationCellStaysFree) {
    ASSERT_TRUE(AddUnit(*run, 5, 5, kOwnerNeutral, kTypeGoldMine, 3));
    EXPECT_FALSE(AddUnit(*run, 7, 7, 0, 58, 2));  // overlaps the mine's corner
    EXPECT_EQ(settings.UnitListLength, 8);

    ASSERT_TRUE(AddUnit(*run, 12, 12, 1, kTypeOrcStart, 1));
    // Owner 1 is player 2, hence index 2.
    EXPECT_EQ(run->StartLocations[2].row, 12);
    EXPECT_EQ(run->StartLocations[2].col, 12);
    EXPECT_TRUE(AddUnit(*run, 12, 12, 1, kTypePeon, 1));
    EXPECT_EQ(run->Mark(12, 12), kTypePeon);
    EXPECT_FALSE(AddUnit(*run, 11, 11, 1, 58, 2));  // the peon now holds the cell
}

TEST_F(UnitList, EndMarkerIsNineZeroBytesAfterTheLastRecordAndNotCounted) {
    ASSERT_TRUE(AddUnit(*run, 3, 3, 0, 0, 1));
    // Filling with 0xEE makes the marker's zeros visible and shows that byte 17, just past them,
    // is left alone.
    std::fill(run->UnitList.begin() + 8, run->UnitList.begin() + 20, uint8_t{0xEE});
    ASSERT_TRUE(AddUnit(*run, 0, 0, 0, kTypeEndMarker, 1));
    EXPECT_EQ(settings.UnitListLength, 8);
    for (int i = 8; i < 17; ++i) EXPECT_EQ(run->UnitList[i], 0) << i;
    EXPECT_EQ(run->UnitList[17], 0xEE);
}

TEST_F(UnitList, NeverGrowsPastItsBufferNorLeavesTheMap) {
    settings.MapSize = 128;
    int placed = 0;
    for (int r = 1; r <= 128; ++r)
        for (int q = 1; q <= 128; ++q) placed += AddUnit(*run, r, q, 0, 0, 1);
    EXPECT_EQ(placed, kUnitListBytes / kUnitRecordBytes);
    EXPECT_EQ(settings.UnitListLength, kUnitListBytes);
    EXPECT_TRUE(AddUnit(*run, 0, 0, 0, kTypeEndMarker, 1));

    // Emptying the list ensures that the refusals below come from the map's edge and not from a
    // full buffer. A side of 4 at 127 would reach 130.
    settings.UnitListLength = 0;
    EXPECT_FALSE(AddUnit(*run, 127, 127, 0, 74, 4));
    EXPECT_FALSE(AddUnit(*run, 0, 5, 0, 0, 1));
    settings.MapSize = 32;
    EXPECT_FALSE(AddUnit(*run, 31, 31, kOwnerNeutral, kTypeGoldMine, 3));
    EXPECT_EQ(settings.UnitListLength, 0);
}

}  // namespace
}  // namespace terrivox::testkit
