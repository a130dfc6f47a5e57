/*
 * Runs PlaceUnits on records with extreme counts and amounts and checks the unit list it leaves.
 * Each test fills the settings and the run, calls PlaceUnits, then has CheckList read the length
 * from the settings and the bytes from the run.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"
#include "placement/PlaceUnits.h"

namespace terrivox::testkit {
namespace {

// The most a record can ask for: 127 mines, 127 patches, eight players at any level.
class HostileRecord : public PlacementTest {
protected:
    // The length counts bytes, not records, and leaves out the zeroed end marker that follows the
    // last record.
    void CheckList() {
        const int32_t length = settings.UnitListLength;
        EXPECT_EQ(length % kUnitRecordBytes, 0);
        EXPECT_LE(length, 486 * kUnitRecordBytes);
        for (int i = 0; i < kEndMarkerBytes; ++i) EXPECT_EQ(run->UnitList[length + i], 0);
        for (const auto& u : Records()) {
            EXPECT_TRUE(run->OnMap(u.row, u.col)) << u.type;
            EXPECT_TRUE(u.owner < kPlayers || u.owner == kOwnerNeutral);
        }
    }
};

TEST_F(HostileRecord, TheFullestRecordStaysWithinTheUnitList) {
    for (const int w : {32, 128}) {
        for (const bool islands : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "W " << w << " islands " << islands);
            // Called again for each of the four combinations, so that one does not start from the
            // units and marks of the one before.
            SetUp();
            settings.MapSize = w;
            Fill(kOpenWater);
            FillRect(1, 1, w, w / 2, kBuildableLand);
            settings.ResGoldMine = 127;
            settings.ResOilPat = 127;
            settings.ResGoldAmt = -1;
            settings.HumanControlled = 8;
            settings.NumberOfPlayers = 2;  // fewer players than humans: all eight are present
            run->PlayerIslands = islands;
            for (int k = 1; k <= kPlayers; ++k) {
                run->Players.GenDiff[k] = 255;
                // The cast wraps: player 7 gets 259 - 256 = 3 and player 8 gets 40, so no player
                // has race 0 or 1.
                run->Players.GenRace[k] = static_cast<uint8_t>(k * 37);
                settings.StartGold[k] = INT32_MAX;
                settings.StartLumber[k] = INT32_MIN;
            }
            run->StartLocations[1] = {5, 5};
            // The last cell of the map: the rows and columns past it are outside, which puts the
            // OnMap check to work.
            run->StartLocations[2] = {uint8_t(w), uint8_t(w)};
            run->Options.Compensate = true;
            EXPECT_TRUE(PlaceUnits(*run));
            CheckList();
        }
    }
}

TEST_F(HostileRecord, NoPlayersAndNegativeCountsPlaceNothingButTheEndMarker) {
    Fill(kBuildableLand);
    settings.NumberOfPlayers = 0;
    settings.HumanControlled = -5;
    settings.ResGoldMine = -1;
    settings.ResOilPat = -100;
    EXPECT_TRUE(PlaceUnits(*run));
    EXPECT_EQ(settings.UnitListLength, 0);
    EXPECT_EQ(settings.AllPlayersPlaced, 1);
    // With length 0 the end marker has to be the first bytes of the list.
    CheckList();
}

}  // namespace
}  // namespace terrivox::testkit
