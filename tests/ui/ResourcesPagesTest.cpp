// The Natural Resources and Startup Resources pages: their fill and store orders, Random boxes,
// bulk operations and the number boxes' errors.
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include "settings/Defaults.h"
#include "PageKit.h"
#include "ui/SpinEdit.h"
#include "ui/VX32Resources.h"
#include "ui/VX32StartRes.h"

namespace terrivox::ui {
namespace {

using testkit::UserTypes;

// Checks how the two resource pages carry values between their controls and the record. Each
// fixture holds one page on its own record: a test sets fields, calls Open to fill the controls,
// changes them and calls Store to write them back. Store works in a fixed order and stops at the
// first number it refuses, so what came before is already written and the rest keeps its old
// value. The bulk operations differ: on Natural Resources they change only the controls, on
// Startup Resources they also write to the record at once.
struct NaturalResources : testing::Test {
    testkit::TOpenPage<TfrmResources> p;
    TSpinEdit* Mines() { return p.Get<TSpinEdit>("speResGoldMine"); }
    TSpinEdit* Patches() { return p.Get<TSpinEdit>("speResOilPat"); }
    QSlider* Gold() { return p.Get<QSlider>("tbResGoldAmt"); }
    QSlider* Oil() { return p.Get<QSlider>("tbResOilAmt"); }
};

TEST_F(NaturalResources, FillsEveryValueAndGreysWhatIsRandom) {
    p.Record.ResGoldMine = 9;
    p.Record.ResRanGoldMine = 1;
    p.Record.ResOilPat = 4;
    p.Record.ResGoldAmt = 200;
    p.Record.ResOilAmt = 30;
    p.Record.RandomResOilAmt = 1;
    p.Open();
    EXPECT_EQ(Mines()->Value(), 9);
    EXPECT_FALSE(Mines()->isEnabled());
    EXPECT_EQ(Patches()->Value(), 4);
    EXPECT_TRUE(Patches()->isEnabled());
    EXPECT_EQ(Gold()->value(), 200);
    EXPECT_TRUE(Gold()->isEnabled());
    EXPECT_EQ(Oil()->value(), 30);
    EXPECT_FALSE(Oil()->isEnabled());
    // Each box greys its own control only.
    p.Get<QCheckBox>("cbResGoldAmt")->click();
    EXPECT_FALSE(Gold()->isEnabled());
    // The box was filled as ticked from ResRanGoldMine = 1, so this click clears it and frees the
    // mines.
    p.Get<QCheckBox>("cbResRanGoldMine")->click();
    EXPECT_TRUE(Mines()->isEnabled());
    EXPECT_TRUE(Patches()->isEnabled());
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.RandomResGoldAmt, 1);
    EXPECT_EQ(p.Record.ResRanGoldMine, 0);
    // The slider was greyed by its Random box, yet its position is still stored, so the amount
    // outlives the flag.
    EXPECT_EQ(p.Record.ResGoldAmt, 200);
}

TEST_F(NaturalResources, CountsShowWhatTheRecordsSignedBytesHold) {
    // Limited to 127, so the count shown is the count used.
    p.Open();
    // The counts are signed bytes, which end at 127; a larger limit would let the page show a
    // number the record cannot hold.
    EXPECT_EQ(Mines()->MaxValue(), 127);
    EXPECT_EQ(Patches()->MaxValue(), 127);
    // 200 does not fit a signed byte and reads back as 200 - 256 = -56. The fill pulls that up to
    // the minimum, so the box shows 0.
    p.Record.ResGoldMine = -56;  // a 200 written by an older program
    p.Record.ResOilPat = 127;
    p.page->Fill();
    EXPECT_EQ(Mines()->Value(), 0);
    EXPECT_EQ(Patches()->Value(), 127);
    // Typed past either end: refused, never stored as something else.
    testkit::UserTypes(Mines()->Edit(), "500");
    EXPECT_FALSE(p.page->Store());
    testkit::UserTypes(Mines()->Edit(), "127");
    testkit::UserTypes(Patches()->Edit(), "-4");
    EXPECT_FALSE(p.page->Store());
    EXPECT_EQ(p.Errors(), (std::vector<QString>{"Gold Mines: 500 is not allowed, give 0 to 127",
                                                "Oil Patches: -4 is not allowed, give 0 to 127"}));
    // The second store wrote the mines' 127 before it refused the patches' -4; the patches keep
    // the 127 set in the record above.
    EXPECT_EQ(p.Record.ResGoldMine, 127);
    EXPECT_EQ(p.Record.ResOilPat, 127);
}

TEST_F(NaturalResources, ResetDefaultsGivesOneMineAndOnePatchPerPlayer) {
    p.Record.NumberOfPlayers = 5;
    p.Record.ResRanOilPat = 1;
    p.Record.RandomResGoldAmt = 1;
    p.Open();
    // Greying all four controls first proves that the reset clears every Random box, not just the
    // two set in the record.
    p.page->SetAllToRandom();
    // The list's type is spelled out because the four pointers have different types and none could
    // be deduced from the braces.
    for (QWidget* w : std::initializer_list<QWidget*>{Mines(), Patches(), Gold(), Oil()})
        EXPECT_FALSE(w->isEnabled());
    p.page->ResetDefaults();
    EXPECT_EQ(Mines()->Value(), 5);
    EXPECT_EQ(Patches()->Value(), 5);
    EXPECT_EQ(Gold()->value(), 100);
    EXPECT_EQ(Oil()->value(), 100);
    for (QWidget* w : std::initializer_list<QWidget*>{Mines(), Patches(), Gold(), Oil()})
        EXPECT_TRUE(w->isEnabled());
    // Only the controls changed; the record follows at the store.
    EXPECT_EQ(p.Record.ResRanOilPat, 1);
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.ResGoldMine, 5);
    EXPECT_EQ(p.Record.ResOilPat, 5);
    EXPECT_EQ(p.Record.ResGoldAmt, 100);
    EXPECT_EQ(p.Record.ResRanOilPat, 0);
    EXPECT_EQ(p.Record.RandomResGoldAmt, 0);
}

struct StartResources : testing::Test {
    testkit::TOpenPage<TfrmStartRes> p;
    // The order is the player order, and the control names end in the colour: Box("Lumber", 3)
    // looks up txtStartLumberGreen.
    static constexpr const char* kColours[kPlayers] = {"Red",    "Blue",  "Green", "Violet",
                                                       "Orange", "Black", "White", "Yellow"};
    QLineEdit* Box(const char* resource, int k) {
        return p.Get<QLineEdit>(QString("txtStart%1%2").arg(resource, kColours[k - 1]));
    }
    QCheckBox* Rnd(const char* resource, int k) {
        return p.Get<QCheckBox>(QString("cbRandomStart%1%2").arg(resource, kColours[k - 1]));
    }
};

TEST_F(StartResources, EachCellEditsItsPlayersAmountAndFlag) {
    p.Record.StartLumber[6] = 777;
    p.Record.RandomStartOil[2] = 1;
    p.Open();
    EXPECT_EQ(Box("Lumber", 6)->text(), "777");
    EXPECT_FALSE(Box("Oil", 2)->isEnabled());
    EXPECT_TRUE(Box("Gold", 2)->isEnabled());
    // 65535 is the top of the allowed range and must be stored whole.
    UserTypes(Box("Gold", 8), "65535");
    // Leading blanks are accepted, so this stores 42.
    UserTypes(Box("Oil", 1), "  42");
    Rnd("Lumber", 3)->click();
    EXPECT_FALSE(Box("Lumber", 3)->isEnabled());
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.StartGold[8], 65535);
    EXPECT_EQ(p.Record.StartOil[1], 42);
    EXPECT_EQ(p.Record.RandomStartLumber[3], 1);
    EXPECT_EQ(p.Record.RandomStartOil[2], 1);
}

TEST_F(StartResources, AFailedStoreKeepsWhatCameBeforeTheBadBox) {
    p.Open();
    UserTypes(Box("Gold", 8), "5");
    UserTypes(Box("Lumber", 2), "6");
    // Green is player 3. An empty box is refused rather than read as 0.
    UserTypes(Box("Lumber", 3), "");
    UserTypes(Box("Lumber", 4), "7");
    // Player 8 comes after the bad box, so finding this flag stored shows that a resource's flags
    // are all written before its amounts.
    Rnd("Lumber", 8)->click();
    Rnd("Oil", 1)->click();
    EXPECT_FALSE(p.page->Store());
    EXPECT_EQ(p.Errors(),
              std::vector<QString>{"Lumber (Green): the box is empty, give 0 to 65535"});
    // Gold whole, lumber's flags and its amounts up to the bad box; nothing of oil.
    EXPECT_EQ(p.Record.StartGold[8], 5);
    EXPECT_EQ(p.Record.RandomStartLumber[8], 1);
    EXPECT_EQ(p.Record.StartLumber[2], 6);
    // The 7 typed for player 4 was never reached, so the amount from the first-run record stays.
    EXPECT_EQ(p.Record.StartLumber[4], 1000);
    EXPECT_EQ(p.Record.RandomStartOil[1], 0);
}

TEST_F(StartResources, BulkOperationsWriteTheFlagsAtOnce) {
    p.Open();
    p.page->SetAllToRandom();
    for (int k = 1; k <= kPlayers; ++k) {
        // Read without a Store in between, so the operation itself must have written the flags.
        EXPECT_EQ(p.Record.RandomStartGold[k], 1);
        EXPECT_EQ(p.Record.RandomStartLumber[k], 1);
        EXPECT_EQ(p.Record.RandomStartOil[k], 1);
        EXPECT_TRUE(Rnd("Oil", k)->isChecked());
        EXPECT_FALSE(Box("Lumber", k)->isEnabled());
    }
    p.page->SetNoneToRandom();
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(p.Record.RandomStartGold[k], 0);
        EXPECT_EQ(p.Record.RandomStartOil[k], 0);
        EXPECT_FALSE(Rnd("Gold", k)->isChecked());
        EXPECT_TRUE(Box("Oil", k)->isEnabled());
    }
}

TEST_F(StartResources, ResetDefaultsWritesTheRecordAndShowsIt) {
    for (int k = 1; k <= kPlayers; ++k) {
        // Amounts of 1 to 8 differ from the default 1000, so a reset that skipped a player would
        // show.
        p.Record.StartGold[k] = k;
        p.Record.RandomStartLumber[k] = 1;
    }
    p.Open();
    // This 12 is never stored; the reset has to replace it on the page as well, and the box must
    // read 1000 afterwards.
    UserTypes(Box("Oil", 5), "12");
    p.page->ResetDefaults();
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(p.Record.StartGold[k], 1000);
        EXPECT_EQ(p.Record.RandomStartLumber[k], 0);
        for (const char* r : {"Gold", "Lumber", "Oil"}) {
            EXPECT_EQ(Box(r, k)->text(), "1000");
            EXPECT_TRUE(Box(r, k)->isEnabled());
            EXPECT_FALSE(Rnd(r, k)->isChecked());
        }
    }
}

}  // namespace
}  // namespace terrivox::ui
