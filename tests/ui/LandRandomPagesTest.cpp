// The Land Attributes and Random Method pages: amounts with their Random boxes, switches shown
// and hidden passing through, the resets, and the extremity bar following the method.
#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>

#include "PageKit.h"
#include "ui/VX32Land.h"
#include "ui/VX32Random.h"

namespace terrivox::ui {
namespace {

using testkit::Option;

struct LandAttributes : testing::Test {
    testkit::TOpenPage<TfrmLand> p;
    // Bar and Rnd build the control names from one short name: "Lakes" gives the bar tbLakes and
    // its box cbRandomLakes.
    QSlider* Bar(const char* name) { return p.Get<QSlider>(QString("tb%1").arg(name)); }
    QCheckBox* Rnd(const char* name) { return p.Get<QCheckBox>(QString("cbRandom%1").arg(name)); }
};

struct TSwitchCase {
    const char* Box;
    // A pointer to member, so one loop can read and write a different byte of the record for each
    // row, as p.Record.*s.Field.
    uint8_t TMapSettings::*Field;
    bool Shown;
};
// Hidden switches are listed with the shown ones because their values must survive a visit to the
// page as well, though the user can't see them there.
constexpr TSwitchCase kSwitches[] = {
    {"cbMultipleRivers", &TMapSettings::MultipleRivers, true},
    {"cbEnableShallowWater", &TMapSettings::EnableShallowWater, true},
    {"cbEnableImpassibleLand", &TMapSettings::EnableImpassibleLand, true},
    {"cbReverseLandAndWaterProperties", &TMapSettings::ReverseLandAndWaterProperties, true},
    {"cbEnableSecretMountainPasses", &TMapSettings::EnableSecretMountainPasses, true},
    {"cbBlankMap", &TMapSettings::BlankMap, true},
    {"cbEnableIslands", &TMapSettings::EnableIslands, false},
    {"cbRiversEnable", &TMapSettings::RiversEnable, false},
    {"cbMultipleLakes", &TMapSettings::MultipleLakes, false},
    {"cbLakesEnable", &TMapSettings::LakesEnable, false},
    {"cbForestEnable", &TMapSettings::ForestEnable, false},
    {"cbMountainsEnable", &TMapSettings::MountainsEnable, false},
    {"cbAddWalls", &TMapSettings::AddWalls, false},
};

TEST_F(LandAttributes, EverySwitchShownOrHiddenPassesThrough) {
    // Both values are tried, since a page that always stored the same one would pass with a single
    // round.
    for (uint8_t on : {uint8_t{0}, uint8_t{1}}) {
        for (const TSwitchCase& s : kSwitches) p.Record.*s.Field = on;
        p.Open();
        // isVisible is true only when the parents are shown too, so without this call the shown
        // switches would also count as invisible.
        p.page->show();
        for (const TSwitchCase& s : kSwitches) {
            EXPECT_EQ(p.Get<QCheckBox>(s.Box)->isVisible(), s.Shown) << s.Box;
            // The record is turned to the opposite value after the page has read it. Store must
            // then write every byte back; a switch it skipped would keep the flipped value and
            // fail below.
            p.Record.*s.Field = on ? 0 : 1;
        }
        EXPECT_TRUE(p.page->Store());
        for (const TSwitchCase& s : kSwitches) EXPECT_EQ(p.Record.*s.Field, on) << s.Box;
    }
}

TEST_F(LandAttributes, ARandomBoxGreysItsOwnBarOnly) {
    p.Record.Lakes = 37;
    p.Record.RandomForest = 1;
    p.Open();
    EXPECT_FALSE(Bar("Forest")->isEnabled());
    EXPECT_TRUE(Bar("Lakes")->isEnabled());
    Rnd("Lakes")->click();
    EXPECT_FALSE(Bar("Lakes")->isEnabled());
    // Ticking the box of Lakes must leave the neighbouring bars alone, and unticking it brings its
    // own bar back.
    EXPECT_TRUE(Bar("Rivers")->isEnabled());
    Rnd("Lakes")->click();
    EXPECT_TRUE(Bar("Lakes")->isEnabled());
    // The amount of 37 outlasts the time the bar was grey, so trying out Random costs the user
    // nothing.
    EXPECT_EQ(Bar("Lakes")->value(), 37);
}

TEST_F(LandAttributes, ResetDefaultsSetsTheAmountsAndLeavesTheSwitches) {
    p.Record.BlankMap = 1;
    p.Record.EnableIslands = 1;
    p.Record.RiversEnable = 0;
    p.Record.RandomMountains = 1;
    p.Open();
    // Everything is made random first, so the reset has to clear the Random boxes itself and not
    // just find them clear.
    p.page->SetAllToRandom();
    p.page->ResetDefaults();
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.LandWater, 20);
    EXPECT_EQ(p.Record.BuildableLand, 80);
    EXPECT_EQ(p.Record.Rivers, 30);
    EXPECT_EQ(p.Record.Lakes, 30);
    EXPECT_EQ(p.Record.Forest, 40);
    EXPECT_EQ(p.Record.Mountains, 20);
    EXPECT_EQ(p.Record.RandomMountains, 0);
    EXPECT_EQ(p.Record.RandomLandWater, 0);
    // The reset covers only the amounts: shown and hidden switches alike keep the values given
    // before the page was opened.
    EXPECT_EQ(p.Record.BlankMap, 1);
    EXPECT_EQ(p.Record.EnableIslands, 1);
    EXPECT_EQ(p.Record.RiversEnable, 0);
    for (const char* name :
         {"LandWater", "BuildableLand", "Rivers", "Lakes", "Forest", "Mountains"})
        EXPECT_TRUE(Bar(name)->isEnabled()) << name;
}

struct RandomMethod : testing::Test {
    testkit::TOpenPage<TfrmRandom> p;
    QGroupBox* Methods() { return p.Get<QGroupBox>("rgRandomMethod"); }
    QSlider* Extremity() { return p.Get<QSlider>("tbRandomExtremity"); }
};

TEST_F(RandomMethod, AStoredMethodAboveThreeShowsAsRandom) {
    // Any value above three is shown as the Random choice, and Store writes RandomOfThree in its
    // place, so 7 doesn't come back out.
    p.Record.RandomMethod = 7;
    p.Record.RandomExtremity = 55;
    p.Open();
    EXPECT_TRUE(Option(Methods(), "Random")->isChecked());
    EXPECT_EQ(Extremity()->value(), 55);
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.RandomMethod, RandomOfThree);
}

TEST_F(RandomMethod, TheExtremityBarIsGreyedExactlyWhileRawIsSelected) {
    p.Record.RandomMethod = RawMethod;
    p.Open();
    EXPECT_FALSE(Extremity()->isEnabled());
    Option(Methods(), "Weighted Variance Method")->click();
    EXPECT_TRUE(Extremity()->isEnabled());
    Option(Methods(), "Raw Variance Method")->click();
    EXPECT_FALSE(Extremity()->isEnabled());
    // No option is clicked here: the bar has to follow a change of method made by the page's own
    // code as well.
    p.page->SetAllToRandom();
    EXPECT_TRUE(Extremity()->isEnabled());
    // Back to raw, so that the bar is grey again and the reset has something to undo. It selects
    // RangedMethod, for which the bar must be usable.
    Option(Methods(), "Raw Variance Method")->click();
    p.page->ResetDefaults();
    EXPECT_TRUE(Extremity()->isEnabled());
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.RandomMethod, RangedMethod);
    EXPECT_EQ(p.Record.RandomExtremity, 10);
}

}  // namespace
}  // namespace terrivox::ui
