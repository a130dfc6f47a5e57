/*
 * Edits how many gold mines and oil patches a map gets and how much each kind holds, every value
 * with a Random box of its own. LoadResources and SaveResources copy between the controls and the
 * record, and MarkAll does the shared work of the bulk operations. A greyed control keeps its
 * number and is still saved, so Random hides a value without losing it. ResetDefaults also depends
 * on the player count in the record, which other pages set.
 */
#include "ui/VX32Resources.h"

#include <QCheckBox>
#include <initializer_list>
#include <utility>

#include "settings/FieldTable.h"
#include "ui/SpinEdit.h"
#include "ui/TrackBar.h"

namespace terrivox::ui {

namespace {

// The counts' range is the field table's, 0 to 127: the record keeps them as signed bytes, so a
// larger count would read back negative. A count typed past either end is refused.
int CountLow(const char* field) { return int(SettingsField(field).Low); }
int CountHigh(const char* field) { return int(SettingsField(field).High); }
// Amounts go up to 255, beyond a signed byte, so SaveResources stores them without the int8_t cast
// it uses for the counts.
constexpr int kAmountLow = 1, kAmountHigh = 255, kResetAmount = 100;
// The counts in a column at the left, the amount bars to their right.
constexpr int kCountX = 8, kBarX = 136, kBarW = 332, kEnd = 40;
// A block ends 66 pixels below its top, so the gold block ends at 74 and the oil block can start
// at 88.
constexpr int kGoldY = 8, kOilY = 88;

}  // namespace

TfrmResources::TfrmResources(TPageHost& host) : TVXPage(host) {
    SetSizeable();
    // Controls in tab order.
    speResGoldMine = AddSpinEdit("speResGoldMine", CountLow("ResGoldMine"),
                                 CountHigh("ResGoldMine"), kCountX, kGoldY + 18, 80, 22);
    cbResRanGoldMine = AddCheckBox("cbResRanGoldMine", "Random", kCountX, kGoldY + 46, 100, 20);
    speResOilPat = AddSpinEdit("speResOilPat", CountLow("ResOilPat"), CountHigh("ResOilPat"),
                               kCountX, kOilY + 18, 80, 22);
    cbResRanOilPat = AddCheckBox("cbResRanOilPat", "Random", kCountX, kOilY + 46, 100, 20);
    // The bar leaves kEnd pixels free on both sides for the "Less" and "More" labels: it starts at
    // 176 and is 332 - 80 = 252 wide.
    tbResGoldAmt = AddTrackBar("tbResGoldAmt", kAmountLow, kAmountHigh, kBarX + kEnd, kGoldY + 18,
                               kBarW - 2 * kEnd, 24);
    cbResGoldAmt = AddCheckBox("cbResGoldAmt", "Random", kBarX + kEnd, kGoldY + 46, 100, 20);
    tbResOilAmt = AddTrackBar("tbResOilAmt", kAmountLow, kAmountHigh, kBarX + kEnd, kOilY + 18,
                              kBarW - 2 * kEnd, 24);
    cbResOilAmt = AddCheckBox("cbResOilAmt", "Random", kBarX + kEnd, kOilY + 46, 100, 20);

    // The labels follow all the controls because each takes the pointer of the one it names, and
    // so that the tab order above is not disturbed.
    AddLabel("lblResGoldMine", "Gold &Mines", kCountX, kGoldY, 120, 16, speResGoldMine);
    AddLabel("lblResOilPat", "Oil Patch&es", kCountX, kOilY, 120, 16, speResOilPat);
    AddLabel("lblResGoldAmt", "G&old Amount", kBarX, kGoldY, kBarW, 16, tbResGoldAmt);
    AddLabel("lblResOilAmt", "Oil &Amount", kBarX, kOilY, kBarW, 16, tbResOilAmt);
    for (auto [name, top] : {std::pair{"Gold", kGoldY}, std::pair{"Oil", kOilY}}) {
        AddLabel(QString("lblLess%1").arg(name), "Less", kBarX, top + 22, kEnd, 16);
        // The label starts 6 pixels past the bar's end, at 434, and its width of 34 brings it to
        // 468, the right edge of the block.
        AddLabel(QString("lblMore%1").arg(name), "More", kBarX + kBarW - kEnd + 6, top + 22,
                 kEnd - 6, 16);
    }

    // cbResRanGoldMineClick, cbResRanOilPatClick, cbResGoldAmtClick, cbResOilAmtClick: each
    // control is greyed while its Random box is ticked.
    auto follow = [this](QCheckBox* random, QWidget* control) {
        // Both pointers are captured by value, since the handler runs long after follow has
        // returned. Taking a QWidget lets one lambda serve spin edits and bars alike.
        OnChange(random, [random, control] { control->setEnabled(!random->isChecked()); });
    };
    follow(cbResRanGoldMine, speResGoldMine);
    follow(cbResRanOilPat, speResOilPat);
    follow(cbResGoldAmt, tbResGoldAmt);
    follow(cbResOilAmt, tbResOilAmt);
}

void TfrmResources::LoadResources() {
    const TMapSettings& s = Settings();
    speResGoldMine->SetValue(s.ResGoldMine);
    cbResRanGoldMine->setChecked(s.ResRanGoldMine != 0);
    speResOilPat->SetValue(s.ResOilPat);
    cbResRanOilPat->setChecked(s.ResRanOilPat != 0);
    // The bar starts at 1, so a stored amount of 0 shows as 1 and is saved as 1.
    tbResGoldAmt->setValue(s.ResGoldAmt);
    cbResGoldAmt->setChecked(s.RandomResGoldAmt != 0);
    tbResOilAmt->setValue(s.ResOilAmt);
    cbResOilAmt->setChecked(s.RandomResOilAmt != 0);
    // The enabled states come straight from the record and do not wait for the box handlers, which
    // have nothing to react to when a box already has the right state.
    speResGoldMine->setEnabled(s.ResRanGoldMine == 0);
    speResOilPat->setEnabled(s.ResRanOilPat == 0);
    tbResGoldAmt->setEnabled(s.RandomResGoldAmt == 0);
    tbResOilAmt->setEnabled(s.RandomResOilAmt == 0);
}

void TfrmResources::SaveResources() {
    TMapSettings& s = Settings();
    // The number is read whether or not the box is greyed, so a count has to be readable even
    // while its Random box is ticked.
    s.ResGoldMine = int8_t(ReadNumber(speResGoldMine, "Gold Mines"));
    s.ResRanGoldMine = cbResRanGoldMine->isChecked() ? 1 : 0;
    s.ResOilPat = int8_t(ReadNumber(speResOilPat, "Oil Patches"));
    s.ResRanOilPat = cbResRanOilPat->isChecked() ? 1 : 0;
    s.ResGoldAmt = tbResGoldAmt->value();
    s.RandomResGoldAmt = cbResGoldAmt->isChecked() ? 1 : 0;
    s.ResOilAmt = tbResOilAmt->value();
    s.RandomResOilAmt = cbResOilAmt->isChecked() ? 1 : 0;
}

// Changes ticks and enabled states only; the four values stay, so SetNoneToRandom after
// SetAllToRandom restores the earlier choice.
void TfrmResources::MarkAll(bool random) {
    for (QCheckBox* box : {cbResRanGoldMine, cbResRanOilPat, cbResGoldAmt, cbResOilAmt})
        box->setChecked(random);
    // The list type is spelled out because spin edits and bars have different pointer types, from
    // which a bare braced list could not deduce one; the boxes above share a type and need no such
    // help.
    for (QWidget* control :
         std::initializer_list<QWidget*>{speResGoldMine, speResOilPat, tbResGoldAmt, tbResOilAmt})
        control->setEnabled(!random);
}

void TfrmResources::SetAllToRandom() { MarkAll(true); }

void TfrmResources::SetNoneToRandom() { MarkAll(false); }

// The counts come from the record, not from the boxes of the Quick Start page: with 4 players
// stored there, both become 4. A player count that has not been saved yet has no effect here.
void TfrmResources::ResetDefaults() {
    MarkAll(false);
    tbResGoldAmt->setValue(kResetAmount);
    tbResOilAmt->setValue(kResetAmount);
    // One gold mine and one oil patch per player.
    speResGoldMine->SetValue(Settings().NumberOfPlayers);
    speResOilPat->SetValue(Settings().NumberOfPlayers);
}

}  // namespace terrivox::ui
