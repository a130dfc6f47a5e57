#include "ui/VX32Player.h"

#include <QComboBox>
#include <span>

#include "settings/FieldTable.h"
#include "ui/PlayerColours.h"
#include "ui/RadioGroup.h"

namespace terrivox::ui {

namespace {

// The lists' items, codes and order come from the field table, so the pages and the command
// line name every code alike.
std::span<const TFieldValue> Items(const char* field) { return SettingsField(field).Values; }
std::span<const TFieldValue> Races() { return Items("Race"); }
std::span<const TFieldValue> Controllers() { return Items("Controller"); }
std::span<const TFieldValue> AIs() { return Items("AI"); }
constexpr int kRaceHuman = 0, kRaceOrc = 1;

QStringList Captions(std::span<const TFieldValue> items) {
    QStringList captions;
    for (const TFieldValue& item : items) captions << item.Caption;
    return captions;
}

// The item of that code, or -1.
int ItemOf(std::span<const TFieldValue> items, int32_t code) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Code == code) return int(i);
    return -1;
}

// A code that no item has leaves the list as it is.
void ShowCode(QComboBox* list, std::span<const TFieldValue> items, uint8_t code) {
    if (int i = ItemOf(items, code); i >= 0) list->setCurrentIndex(i);
}

// A list with nothing selected leaves its field as it is.
void StoreCode(const QComboBox* list, std::span<const TFieldValue> items, uint8_t& field) {
    if (int i = list->currentIndex(); i >= 0) field = uint8_t(items[std::size_t(i)].Code);
}

// A heading row, then one row per player: race group, controller list, A.I. list.
constexpr int kRaceX = 4, kRaceW = 232, kControllerX = 240, kControllerW = 128;
constexpr int kAIX = 372, kAIW = 110, kFirstRowY = 20, kRowPitch = 42;

}  // namespace

TfrmPlayer::TfrmPlayer(TPageHost& host) : TVXPage(host) {
    SetSizeable();
    // Controls in tab order, row by row.
    for (std::size_t k = 0; k < kPlayers; ++k) {
        const int y = kFirstRowY + int(k) * kRowPitch;
        const int player = int(k) + 1;
        rgrace[k] =
            AddRadioGroup(QString("rgrace%1").arg(player),
                          QString("Player &%1 (%2) Race").arg(player).arg(kPlayerColours[k]),
                          Captions(Races()), kRaceX, y, kRaceW, kRowPitch - 2, 3);
        cboController[k] =
            AddComboBox(QString("cboController%1").arg(player), Captions(Controllers()),
                        kControllerX, y + 12, kControllerW, 24);
        cboAI[k] =
            AddComboBox(QString("cboAI%1").arg(player), Captions(AIs()), kAIX, y + 12, kAIW, 24);
        // Nothing is selected until the page is filled, nor after a fill for a code that no
        // item has; the list then shows this text.
        cboController[k]->setPlaceholderText("None");
        cboController[k]->setCurrentIndex(-1);
        cboAI[k]->setPlaceholderText("Land Attack");
        cboAI[k]->setCurrentIndex(-1);
        OnChange(rgrace[k], [this] { PlayerChange(); });
        OnUserChange(cboController[k], [this] { PlayerChange(); });
        OnUserChange(cboAI[k], [this] { PlayerChange(); });
    }
    AddLabel("lblController", "Con&troller", kControllerX, 2, kControllerW, 16, cboController[0]);
    AddLabel("lblAI", "&A.I.", kAIX, 2, kAIW, 16, cboAI[0]);
}

void TfrmPlayer::PlayerChange() {
    SavePlayer();
    SynchQuickStart();
}

void TfrmPlayer::LoadPlayer() {
    const TMapSettings& s = Settings();
    for (std::size_t k = 0; k < kPlayers; ++k)
        if (int i = ItemOf(Races(), s.Race[k + 1]); i >= 0) rgrace[k]->SetItemIndex(i);
    for (std::size_t k = 0; k < kPlayers; ++k)
        ShowCode(cboController[k], Controllers(), s.Controller[k + 1]);
    for (std::size_t k = 0; k < kPlayers; ++k) ShowCode(cboAI[k], AIs(), s.AI[k + 1]);
    SynchQuickStart();
}

void TfrmPlayer::SavePlayer() {
    TMapSettings& s = Settings();
    for (std::size_t k = 0; k < kPlayers; ++k)
        if (int i = rgrace[k]->ItemIndex(); i >= 0)
            s.Race[k + 1] = uint8_t(Races()[std::size_t(i)].Code);
    for (std::size_t k = 0; k < kPlayers; ++k)
        StoreCode(cboController[k], Controllers(), s.Controller[k + 1]);
    for (std::size_t k = 0; k < kPlayers; ++k) StoreCode(cboAI[k], AIs(), s.AI[k + 1]);
}

void TfrmPlayer::SynchQuickStart() {
    TMapSettings& s = Settings();
    int players = 0, humans = 0;
    for (int k = 1; k <= kPlayers; ++k) {
        if (s.Controller[k] != ControllerNone) ++players;
        if (s.Controller[k] == ControllerHuman) ++humans;
    }
    s.NumberOfPlayers = int8_t(players);
    s.HumanControlled = int8_t(humans);
}

void TfrmPlayer::SetAllToRandom() {
    for (TRadioGroup* race : rgrace) race->SetItemIndex(ItemOf(Races(), kRaceRandom));
    // Read after the races, whose handlers may just have recounted it.
    const int humans = Settings().HumanControlled;
    for (int k = std::max(humans, 0) + 1; k <= kPlayers; ++k)
        cboController[std::size_t(k - 1)]->setCurrentIndex(
            ItemOf(Controllers(), ControllerRescueRandom));
    for (QComboBox* ai : cboAI) ai->setCurrentIndex(ItemOf(AIs(), AIRandom));
}

void TfrmPlayer::SetPlain() {
    const int human = ItemOf(Controllers(), ControllerHuman);
    const int computer = ItemOf(Controllers(), ControllerComputer);
    for (std::size_t k = 0; k < kPlayers; ++k)
        rgrace[k]->SetItemIndex(ItemOf(Races(), k % 2 == 0 ? kRaceHuman : kRaceOrc));
    for (std::size_t k = 0; k < kPlayers; ++k)
        cboController[k]->setCurrentIndex(k % 2 == 0 ? human : computer);
    for (QComboBox* ai : cboAI) ai->setCurrentIndex(ItemOf(AIs(), AILandAttack));
}

void TfrmPlayer::SetNoneToRandom() { SetPlain(); }

void TfrmPlayer::ResetDefaults() { SetPlain(); }

}  // namespace terrivox::ui
