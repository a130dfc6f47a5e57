/*
 * Offers the few settings needed for a quick map and keeps the player slots in step with the two
 * counts. Most controls reach the record only through Save, but a change of either count calls
 * SynchPlayers, which writes controllers and races into the record at once. The human count is
 * never meant to exceed the player count, so both handlers lower it before that rewrite. The land
 * and water share uses the same two record fields as the Land Attributes page.
 */
#include "ui/VX32QuickStart.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/TrackBar.h"

namespace terrivox::ui {

// A const at namespace scope would be private to this file; the extern declaration in the included
// header makes it visible elsewhere.
const char* const kReviewJoke =
    "A reviewer summed up Terrivox in two words: \"More maps!\" We took it as praise.";

namespace {

// Radio items of rgMapSize and the widths they stand for; the last is Random.
constexpr int kMapSizes[] = {32, 64, 96, 128, 0};

}  // namespace

TfrmQuick::TfrmQuick(TPageHost& host) : TVXPage(host) {
    // Controls in tab order: the two radio groups at the left, then a column to their right.
    rgMapSize = AddRadioGroup("rgMapSize", "&Map Size",
                              {"Extra Small Map", "Small Map", "Medium Map", "Large Map", "Random"},
                              8, 8, 176, 132);
    // The item's index is itself the climate code, 0 to 4, so this order must not change without
    // the record's codes.
    rgClimate = AddRadioGroup("rgClimate", "Clima&te",
                              {"Forest", "Winter", "Wasteland", "Swamp (v1.3 only)", "Random"}, 8,
                              148, 176, 132);
    speNumberOfPlayers = AddSpinEdit("speNumberOfPlayers", 2, 8, 404, 12, 56, 22);
    speHumanControlled = AddSpinEdit("speHumanControlled", 1, 8, 404, 44, 56, 22);
    tbQSLandWater = AddTrackBar("tbQSLandWater", 0, 100, 252, 84, 176, 24);
    cbQSRandomLandWater = AddCheckBox("cbQSRandomLandWater", "Random", 252, 112, 90, 20);
    edMapDesc = AddEdit("edMapDesc", 31, 200, 172, 272, 22);

    AddLabel("lblNumberOfPlayers", "Num&ber of Players", 200, 15, 196, 16, speNumberOfPlayers);
    AddLabel("lblHumanControlled", "Number &Human Controlled", 200, 47, 196, 16,
             speHumanControlled);
    AddLabel("lblWater", "&Water", 200, 88, 48, 16, tbQSLandWater);
    AddLabel("lblLand", "Land", 432, 88, 40, 16);
    AddLabel("lblMapDesc", "M&ap Description", 200, 152, 196, 16, edMapDesc);

    // Starting values are set before the handlers are attached below; otherwise SynchPlayers would
    // already rewrite the record's controllers and races while the page is being built.
    speNumberOfPlayers->SetValue(2);
    speHumanControlled->SetValue(1);
    tbQSLandWater->setValue(90);

    OnChange(speNumberOfPlayers, [this] { speNumberOfPlayersChange(); });
    OnChange(speHumanControlled, [this] { speHumanControlledChange(); });
    OnChange(cbQSRandomLandWater, [this] { cbQSRandomLandWaterClick(); });
    OnExit(edMapDesc, [this] { edMapDescExit(); });
}

void TfrmQuick::Load() {
    TMapSettings& s = Settings();
    // A width of 96 selects item 2 and 0 selects Random; a width not in the table leaves the
    // selection alone.
    for (int i = 0; i < 5; ++i)
        if (s.MapSize == kMapSizes[i]) rgMapSize->SetItemIndex(i);
    // The check keeps a code without a radio item from being used as an index.
    if (s.Climate >= 0 && s.Climate <= 4) rgClimate->SetItemIndex(s.Climate);
    speNumberOfPlayers->SetValue(s.NumberOfPlayers);
    speHumanControlled->SetValue(s.HumanControlled);
    tbQSLandWater->setValue(s.LandWater);
    cbQSRandomLandWater->setChecked(s.RandomLandWater != 0);
    tbQSLandWater->setEnabled(s.RandomLandWater == 0);
    edMapDesc->setText(QString::fromLatin1(s.MapDesc.str()));
}

void TfrmQuick::Save() {
    TMapSettings& s = Settings();
    // An index of -1 means nothing is selected; the record then keeps its value, and kMapSizes is
    // not read out of bounds.
    if (rgMapSize->ItemIndex() >= 0) s.MapSize = kMapSizes[rgMapSize->ItemIndex()];
    if (rgClimate->ItemIndex() >= 0) s.Climate = rgClimate->ItemIndex();
    s.HumanControlled = int8_t(ReadNumber(speHumanControlled, "Number Human Controlled"));
    s.NumberOfPlayers = int8_t(ReadNumber(speNumberOfPlayers, "Number of Players"));
    s.LandWater = int8_t(tbQSLandWater->value());
    s.RandomLandWater = cbQSRandomLandWater->isChecked() ? 1 : 0;
    // The description is held as Latin-1 bytes, so characters outside that set cannot be kept.
    s.MapDesc.assign(edMapDesc->text().toLatin1().toStdString());
}

// Works from the two boxes, not from the counts in the record, which Save writes.
void TfrmQuick::SynchPlayers() {
    int players = speNumberOfPlayers->Value();
    if (players < speHumanControlled->Value()) speHumanControlled->SetValue(players);
    // Read after the clamp above, so humans is never larger than players.
    int humans = speHumanControlled->Value();
    TMapSettings& s = Settings();
    // With 5 players and 2 humans, slots 1 and 2 become human, 3 to 5 computer and 6 to 8 none.
    // Whatever the Player Options page had stored for controllers and races is overwritten; the
    // A.I. choices are left alone.
    for (int i = 1; i <= kPlayers; ++i) {
        s.Controller[i] = i > players   ? ControllerNone
                          : i <= humans ? ControllerHuman
                                        : ControllerComputer;
        // All eight slots get a race, including those without a player.
        s.Race[i] = i % 2 == 1 ? 0 : 1;  // Human, Orc, Human, Orc, ...
    }
}

// The player count wins: lowering it from 6 to 3 with 5 humans brings the humans down to 3.
void TfrmQuick::speNumberOfPlayersChange() {
    if (speNumberOfPlayers->Value() < speHumanControlled->Value())
        speHumanControlled->SetValue(speNumberOfPlayers->Value());
    SynchPlayers();
}

// Here the human count gives way too: asking for 6 humans with 4 players ends at 4, and the player
// count does not grow.
void TfrmQuick::speHumanControlledChange() {
    if (speHumanControlled->Value() > speNumberOfPlayers->Value())
        speHumanControlled->SetValue(speNumberOfPlayers->Value());
    SynchPlayers();
}

void TfrmQuick::cbQSRandomLandWaterClick() {
    tbQSLandWater->setEnabled(!cbQSRandomLandWater->isChecked());
}

void TfrmQuick::edMapDescExit() {
    // Upper or lower case makes no difference, but the whole text must match, as spaces are not
    // trimmed. The text stays, so leaving the box again repeats the message.
    if (edMapDesc->text().toUpper() == "REVIEW") Platform().ShowMessage(this, kReviewJoke);
}

// Replaces the description but leaves both player counts alone; item 4 is Random in either group.
void TfrmQuick::SetAllToRandom() {
    rgMapSize->SetItemIndex(4);
    rgClimate->SetItemIndex(4);
    cbQSRandomLandWater->setChecked(true);
    tbQSLandWater->setEnabled(false);
    edMapDesc->setText("Terrivox32 Generated Map");
}

// Size and climate have no separate Random box, so leaving Random means choosing a definite item,
// and the defaults supply it.
void TfrmQuick::SetNoneToRandom() { ResetDefaults(); }

// Item 3 is the 128-wide map and item 0 Forest. The player counts and the description are not
// reset, so a text set by SetAllToRandom remains.
void TfrmQuick::ResetDefaults() {
    rgMapSize->SetItemIndex(3);
    rgClimate->SetItemIndex(0);
    cbQSRandomLandWater->setChecked(false);
    tbQSLandWater->setEnabled(true);
    tbQSLandWater->setValue(90);
}

}  // namespace terrivox::ui
