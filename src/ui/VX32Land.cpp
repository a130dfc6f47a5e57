/*
 * Builds the terrain page from tables and moves its values to and from the settings record. Each
 * table row carries pointers to members of TMapSettings; the constructor copies them beside the
 * control it makes, so LandLoad and LandSave are plain loops that name no field. Amounts keeps the
 * order of kAmountRows, which ResetDefaults relies on to find each bar's reset position. Switches
 * is filled in order of creation, which matters to nobody because each entry holds its own field.
 */
#include "ui/VX32Land.h"

#include <QCheckBox>

#include "ui/TrackBar.h"

namespace terrivox::ui {

namespace {

// The two halves of the page; an amount block is a heading, the bar between its end labels and
// the Random box under the bar.
constexpr int kLeft = 8, kRight = 250, kHalf = 230, kEnd = 44;
// Offsets from the top of a block; the box ends 66 pixels down, so blocks 72 apart leave a gap of
// 6.
constexpr int kBarTop = 18, kBoxTop = 46;

// InitialPosition is where the bar stands until the first fill, ResetPosition where ResetDefaults
// puts it; they may differ, as for LandWater with 90 and 20.
struct TAmountRow {
    const char* Bar;
    const char* Random;
    const char* Heading;  // empty: the end labels say what the bar is
    int X, Y;
    int8_t TMapSettings::*Field;
    uint8_t TMapSettings::*RandomField;
    int InitialPosition, ResetPosition;
};

// In tab order; rivers has "Enable Multiple Rivers" between its bar and its box.
constexpr TAmountRow kAmountRows[] = {
    {"tbLandWater", "cbRandomLandWater", "", kLeft, 4, &TMapSettings::LandWater,
     &TMapSettings::RandomLandWater, 90, 20},
    {"tbBuildableLand", "cbRandomBuildableLand", "Buildable Land", kLeft, 76,
     &TMapSettings::BuildableLand, &TMapSettings::RandomBuildableLand, 80, 80},
    {"tbRivers", "cbRandomRivers", "Rivers", kLeft, 148, &TMapSettings::Rivers,
     &TMapSettings::RandomRivers, 20, 30},
    {"tbLakes", "cbRandomLakes", "La&kes", kLeft, 244, &TMapSettings::Lakes,
     &TMapSettings::RandomLakes, 20, 30},
    {"tbForest", "cbRandomForest", "F&orest", kRight, 128, &TMapSettings::Forest,
     &TMapSettings::RandomForest, 30, 40},
    {"tbMountains", "cbRandomMountains", "&Mountains", kRight, 200, &TMapSettings::Mountains,
     &TMapSettings::RandomMountains, 10, 20},
};
// Index of the rivers row in kAmountRows; it must follow that row if the table is reordered.
constexpr std::size_t kRivers = 2;

// Checked matters only until LandLoad has run, which sets every box from the record.
struct TSwitchRow {
    const char* Name;
    const char* Caption;
    uint8_t TMapSettings::*Field;
    bool Checked;  // before the first fill
};

// The five shown at the top of the right half, in tab order.
constexpr TSwitchRow kShownSwitches[] = {
    {"cbEnableShallowWater", "Ena&ble Shallow Water", &TMapSettings::EnableShallowWater, false},
    {"cbEnableImpassibleLand", "&Enable Swamp Land", &TMapSettings::EnableImpassibleLand, false},
    {"cbReverseLandAndWaterProperties", "Reverse Physics",
     &TMapSettings::ReverseLandAndWaterProperties, false},
    {"cbEnableSecretMountainPasses", "Enable Secre&t Mountain Passes",
     &TMapSettings::EnableSecretMountainPasses, false},
    {"cbBlankMap", "Black Map", &TMapSettings::BlankMap, false},
};
// Kept out of the other tables because it has to be created in the middle of the rivers block to
// get its place in the tab order.
constexpr TSwitchRow kMultipleRivers = {"cbMultipleRivers", "Enable Multiple Rivers",
                                        &TMapSettings::MultipleRivers, false};
constexpr TSwitchRow kHiddenSwitches[] = {
    {"cbEnableIslands", "Enable Islands", &TMapSettings::EnableIslands, false},
    {"cbRiversEnable", "Enabled", &TMapSettings::RiversEnable, true},
    {"cbMultipleLakes", "Enable MultipleLakes", &TMapSettings::MultipleLakes, true},
    {"cbLakesEnable", "Enabled", &TMapSettings::LakesEnable, true},
    {"cbForestEnable", "Enabled", &TMapSettings::ForestEnable, true},
    {"cbMountainsEnable", "Enabled", &TMapSettings::MountainsEnable, true},
    {"cbAddWalls", "Add Walls", &TMapSettings::AddWalls, false},
};

}  // namespace

TfrmLand::TfrmLand(TPageHost& host) : TVXPage(host) {
    // Next free slot in Switches. One multiple-rivers switch, five shown and seven hidden fill the
    // 13 slots exactly, so a new table row also needs a larger array in the header.
    std::size_t next = 0;
    auto addSwitch = [&](const TSwitchRow& row, int x, int y) {
        QCheckBox* box = AddCheckBox(row.Name, row.Caption, x, y, kHalf, 20);
        box->setChecked(row.Checked);
        Switches[next++] = {box, row.Field};
        return box;
    };

    // Controls in tab order: the six amounts, then the five shown switches.
    for (std::size_t k = 0; k < Amounts.size(); ++k) {
        const TAmountRow& row = kAmountRows[k];
        // Drops the "tb" prefix: "tbForest" becomes "Forest", which gives the label names
        // lblLessForest, lblMoreForest and lblForest.
        const QString name = QString(row.Bar).mid(2);
        TTrackBar* bar =
            AddTrackBar(row.Bar, 0, 100, row.X + kEnd, row.Y + kBarTop, kHalf - 2 * kEnd, 24);
        bar->setValue(row.InitialPosition);
        // A row without a heading gets its caption from the end labels, so the right-hand one is
        // tied to the bar in place of the heading.
        const bool landWater = row.Heading[0] == '\0';
        AddLabel("lblLess" + name, landWater ? "Water" : "Less", row.X, row.Y + kBarTop + 4, kEnd,
                 16);
        AddLabel("lblMore" + name, landWater ? "L&and" : "More", row.X + kHalf - kEnd + 6,
                 row.Y + kBarTop + 4, kEnd - 6, 16, landWater ? bar : nullptr);
        if (!landWater) AddLabel("lbl" + name, row.Heading, row.X, row.Y, kHalf, 16, bar);
        int boxTop = row.Y + kBoxTop;
        // The extra switch takes the usual place of the Random box, at 148 + 46 = 194, and pushes
        // that box down to 216. This is why the rivers block is followed by a larger step, from
        // 148 to 244.
        if (k == kRivers) {
            addSwitch(kMultipleRivers, row.X + kEnd, boxTop);
            boxTop += 22;
        }
        QCheckBox* random = AddCheckBox(row.Random, "Random", row.X + kEnd, boxTop, 120, 20);
        Amounts[k] = {bar, random, row.Field, row.RandomField};
        // cbRandomLandWaterClick and its five siblings: the bar is greyed while Random is on.
        OnChange(random, [bar, random] { bar->setEnabled(!random->isChecked()); });
    }
    // The switches stand at 4, 26, 48, 70 and 92; the last ends at 112, above the forest block at
    // 128.
    int y = 4;
    for (const TSwitchRow& row : kShownSwitches) {
        addSwitch(row, kRight, y);
        y += 22;
    }
    for (const TSwitchRow& row : kHiddenSwitches) addSwitch(row, 0, 0)->hide();
}

void TfrmLand::LandLoad() {
    TMapSettings& s = Settings();
    for (const TAmount& a : Amounts) {
        // The bar runs from 0 to 100, so a stored value outside that shows as the nearer end, and
        // the next save keeps the shown one.
        a.Bar->setValue(s.*a.Field);
        a.Random->setChecked(s.*a.RandomField != 0);
        // Set from the record directly, since ticking a box that is already ticked signals no
        // change and would leave the bar's state to chance.
        a.Bar->setEnabled(s.*a.RandomField == 0);
    }
    for (const TSwitch& sw : Switches) sw.Box->setChecked(s.*sw.Field != 0);
}

// Every amount is stored, even one whose bar is greyed, so its position is still there when Random
// is turned off.
void TfrmLand::LandSave() {
    TMapSettings& s = Settings();
    for (const TAmount& a : Amounts) {
        s.*a.Field = int8_t(a.Bar->value());
        s.*a.RandomField = a.Random->isChecked() ? 1 : 0;
    }
    // Includes the hidden switches, whose boxes must have been filled by LandLoad first; otherwise
    // their starting states, such as a ticked cbRiversEnable, would replace the record's values.
    // Any nonzero flag comes back as 1.
    for (const TSwitch& sw : Switches) s.*sw.Field = sw.Box->isChecked() ? 1 : 0;
}

// Touches neither the bars' positions nor the switches, so SetNoneToRandom brings the earlier
// amounts back into use.
void TfrmLand::SetAllToRandom() {
    for (const TAmount& a : Amounts) {
        a.Random->setChecked(true);
        a.Bar->setEnabled(false);
    }
}

void TfrmLand::SetNoneToRandom() {
    for (const TAmount& a : Amounts) {
        a.Random->setChecked(false);
        a.Bar->setEnabled(true);
    }
}

// The switches stay as they are; only the six amounts are reset.
void TfrmLand::ResetDefaults() {
    SetNoneToRandom();
    for (std::size_t k = 0; k < Amounts.size(); ++k)
        Amounts[k].Bar->setValue(kAmountRows[k].ResetPosition);
}

}  // namespace terrivox::ui
