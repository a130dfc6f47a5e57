// The Startup Units page: levels kept within 1..10, Random boxes without handlers (the bars keep
// their enabled state through fills), and the hidden common levels.
#include <QCheckBox>
#include <QSlider>

#include "PageKit.h"
#include "ui/VX32Difficulty.h"

namespace terrivox::ui {
namespace {

// GoogleTest builds a new fixture for each test, so changes to the record or page never carry
// over. Tests put values in p.Record before Open, since the page shows what the record held then,
// and Store writes the page back into the same record.
struct StartupUnits : testing::Test {
    testkit::TOpenPage<TfrmDifficulty> p;
    QSlider* Bar(int k) { return p.Get<QSlider>(QString("tbDiff%1").arg(k)); }
    QCheckBox* Rnd(int k) { return p.Get<QCheckBox>(QString("cbDiff%1Random").arg(k)); }
};

TEST_F(StartupUnits, LevelsOutsideOneToTenShowClampedAndStoreSo) {
    // Pairs of stored level and shown level. They include both ends of int8_t, so a clamp that
    // wrapped would show up: -128 must give 1 and 127 must give 10.
    const std::pair<int8_t, int> cases[] = {{0, 1}, {-3, 1},  {-128, 1}, {1, 1},
                                            {7, 7}, {10, 10}, {11, 10},  {127, 10}};
    for (auto [stored, shown] : cases) {
        p.Record.Diff[3] = stored;
        p.Open();
        EXPECT_EQ(Bar(3)->value(), shown) << int(stored);
        // Store writes the shown level even though nobody moved the bar, so a record holding -3
        // comes back holding 1.
        EXPECT_TRUE(p.page->Store());
        EXPECT_EQ(p.Record.Diff[3], shown) << int(stored);
    }
}

TEST_F(StartupUnits, RandomBoxesLeaveTheBarsEnabledUntilABulkOperation) {
    p.Open();
    Rnd(2)->click();
    EXPECT_TRUE(Bar(2)->isEnabled());
    p.page->SetAllToRandom();
    for (int k = 1; k <= kPlayers; ++k) EXPECT_FALSE(Bar(k)->isEnabled()) << k;
    // A refill keeps the greyed bars; a new page starts with every bar enabled.
    EXPECT_TRUE(p.page->Store());
    p.page->Fill();
    EXPECT_FALSE(Bar(5)->isEnabled());
    p.Open();
    for (int k = 1; k <= kPlayers; ++k) {
        // The ticks return on the new page because Store saved them in the record. The greyed
        // state is not in the record, so the bars come back enabled.
        EXPECT_TRUE(Rnd(k)->isChecked()) << k;
        EXPECT_TRUE(Bar(k)->isEnabled()) << k;
    }
    p.page->SetNoneToRandom();
    for (int k = 1; k <= kPlayers; ++k) EXPECT_FALSE(Rnd(k)->isChecked());
}

TEST_F(StartupUnits, HiddenCommonLevelsPassThroughAndFollowTheBulkOperations) {
    struct Case {
        const char* Operation;
        // Null means no operation, which leaves the plain fill and store as the pass-through case.
        void (TfrmDifficulty::*Run)();
        uint8_t AllComputerPlayers;  // after the operation and a store
        int8_t AllCompDiff;
    };
    const Case cases[] = {
        {"none", nullptr, 1, 6},
        {"Set ALL Random", &TfrmDifficulty::SetAllToRandom, 0, 6},
        {"Set NONE Random", &TfrmDifficulty::SetNoneToRandom, 1, 6},
        {"Reset Defaults", &TfrmDifficulty::ResetDefaults, 0, 1},
    };
    for (const Case& c : cases) {
        p.Record.AllComputerPlayers = 1;
        p.Record.AllHumanPlayers = 1;
        p.Record.AllCompDiff = 6;
        // Outside 1..10 on purpose: it is stored back as 10, except after Reset Defaults, which
        // gives 1.
        p.Record.AllHumanDiff = 15;
        p.Record.AllCompPlayersRandom = 1;
        p.Record.AllHumanPlayersRandom = 1;
        p.Open();
        EXPECT_FALSE(p.Get<QSlider>("tbAllCompDiff")->isVisible());
        EXPECT_FALSE(p.Get<QCheckBox>("cbAllComputerPlayers")->isVisible());
        // The member pointer operator needs a plain pointer, hence get().
        if (c.Run) (p.page.get()->*c.Run)();
        EXPECT_TRUE(p.page->Store());
        EXPECT_EQ(p.Record.AllComputerPlayers, c.AllComputerPlayers) << c.Operation;
        EXPECT_EQ(p.Record.AllHumanPlayers, c.AllComputerPlayers) << c.Operation;
        EXPECT_EQ(p.Record.AllCompDiff, c.AllCompDiff) << c.Operation;
        EXPECT_EQ(p.Record.AllHumanDiff, c.Run == &TfrmDifficulty::ResetDefaults ? 1 : 10);
        // Every bulk operation clears these two flags, even Set ALL Random. Only the case without
        // an operation keeps the 1.
        EXPECT_EQ(p.Record.AllCompPlayersRandom, c.Run ? 0 : 1) << c.Operation;
        EXPECT_EQ(p.Record.AllHumanPlayersRandom, c.Run ? 0 : 1) << c.Operation;
    }
}

TEST_F(StartupUnits, ResetDefaultsPutsEveryBarAtOne) {
    // Levels run from 2 upwards, so no player already holds the default of 1 and each one must
    // really be reset.
    for (int k = 1; k <= kPlayers; ++k) p.Record.Diff[k] = static_cast<int8_t>(k + 1);
    p.Open();
    p.page->ResetDefaults();
    EXPECT_TRUE(p.page->Store());
    for (int k = 1; k <= kPlayers; ++k) EXPECT_EQ(p.Record.Diff[k], 1);
}

}  // namespace
}  // namespace terrivox::ui
