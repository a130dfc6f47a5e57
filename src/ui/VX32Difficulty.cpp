/*
 * Lets the user set a starting level from 1 to 10 for each of the eight players, with a Random box
 * beside each level. LoadDifficulty copies the record into the controls and SaveDifficulty copies
 * them back; bar k belongs to player k + 1, because the record counts players from 1. The bulk
 * operations change the controls alone, so the record keeps its old values until SaveDifficulty
 * runs. The hidden common levels go through the same load and save as the visible ones.
 */
#include "ui/VX32Difficulty.h"

#include <QCheckBox>
#include <QLabel>

#include "ui/PlayerColours.h"
#include "ui/TrackBar.h"

namespace terrivox::ui {

namespace {

constexpr int kLowest = 1, kHighest = 10;
// Two columns of four players, each a label, the bar and the Random box under it.
constexpr int kColumnX[2] = {8, 252}, kColumnW = 224;
// A player's block ends with its box at y + 72, so a pitch of 80 leaves 8 pixels before the next
// label.
constexpr int kFirstY = 26, kPlayerPitch = 80;

}  // namespace

TfrmDifficulty::TfrmDifficulty(TPageHost& host) : TVXPage(host) {
    // Shared by the player bars and the two hidden ones, so all have the same range. With a page
    // step of 1 a page key moves one level; a step of 10 would jump across the whole range.
    auto levelBar = [this](const QString& name, int x, int y, int w) {
        TTrackBar* bar = AddTrackBar(name, kLowest, kHighest, x, y, w, 30);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        bar->setPageStep(1);
        return bar;
    };
    // The left column, then the right one: that is also the tab order.
    for (std::size_t k = 0; k < kPlayers; ++k) {
        // For k = 5 (player 6) this gives column 1, row 1: x = 252 and y = 26 + 80 = 106.
        const int x = kColumnX[k / 4], y = kFirstY + int(k % 4) * kPlayerPitch;
        tbDiff[k] = levelBar(QString("tbDiff%1").arg(k + 1), x, y + 18, kColumnW);
        cbDiffRandom[k] =
            AddCheckBox(QString("cbDiff%1Random").arg(k + 1), "Random", x, y + 52, 100, 20);
        // Made after the bar because it is handed the bar's pointer.
        AddLabel(QString("lblDiff%1").arg(k + 1),
                 QString("&%1 (%2)").arg(k + 1).arg(kPlayerColours[k]), x, y, kColumnW, 16,
                 tbDiff[k]);
    }
    for (int column = 0; column < 2; ++column) {
        const int x = kColumnX[column];
        AddLabel(QString("lblLess%1").arg(column + 1), "Less", x, 6, 60, 16);
        AddLabel(QString("lblMore%1").arg(column + 1), "More", x + kColumnW - 60, 6, 60, 16)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The hidden common levels, never shown.
    QWidget* hidden[] = {
        AddLabel("lblAllComp", "All Comp\nPlayers", 0, 0, 60, 30),
        tbAllCompDiff = levelBar("tbAllCompDiff", 0, 0, 100),
        cbAllComputerPlayers = AddCheckBox("cbAllComputerPlayers", "Enable", 0, 0, 80, 20),
        cbAllCompPlayersRandom = AddCheckBox("cbAllCompPlayersRandom", "Random", 0, 0, 80, 20),
        AddLabel("lblAllHuman", "All Human\nPlayers", 0, 0, 60, 30),
        tbAllHumanDiff = levelBar("tbAllHumanDiff", 0, 0, 100),
        cbAllHumanPlayers = AddCheckBox("cbAllHumanPlayers", "Enable", 0, 0, 80, 20),
        cbAllHumanPlayersRandom = AddCheckBox("cbAllHumanPlayersRandom", "Random", 0, 0, 80, 20),
    };
    // Hidden, not left out: loading, saving and the bulk operations use these pointers without
    // checking them.
    for (QWidget* w : hidden) w->hide();
}

void TfrmDifficulty::LoadDifficulty() {
    // A level outside 1..10 does not survive a load followed by a save: a stored 0 shows as 1 and
    // is written back as 1.
    const TMapSettings& s = Settings();
    // Levels are signed bytes, kept within 1..10 by the bars: 0 or a negative one shows as 1.
    for (std::size_t k = 0; k < kPlayers; ++k) tbDiff[k]->setValue(s.Diff[k + 1]);
    tbAllCompDiff->setValue(s.AllCompDiff);
    tbAllHumanDiff->setValue(s.AllHumanDiff);
    cbAllComputerPlayers->setChecked(s.AllComputerPlayers != 0);
    cbAllHumanPlayers->setChecked(s.AllHumanPlayers != 0);
    cbAllCompPlayersRandom->setChecked(s.AllCompPlayersRandom != 0);
    cbAllHumanPlayersRandom->setChecked(s.AllHumanPlayersRandom != 0);
    for (std::size_t k = 0; k < kPlayers; ++k)
        cbDiffRandom[k]->setChecked(s.DiffRandom[k + 1] != 0);
}

void TfrmDifficulty::SaveDifficulty() {
    TMapSettings& s = Settings();
    // The bars stop at 10, so the cast to a signed byte loses nothing.
    for (std::size_t k = 0; k < kPlayers; ++k) s.Diff[k + 1] = int8_t(tbDiff[k]->value());
    s.AllCompDiff = int8_t(tbAllCompDiff->value());
    s.AllHumanDiff = int8_t(tbAllHumanDiff->value());
    s.AllComputerPlayers = cbAllComputerPlayers->isChecked() ? 1 : 0;
    s.AllHumanPlayers = cbAllHumanPlayers->isChecked() ? 1 : 0;
    s.AllCompPlayersRandom = cbAllCompPlayersRandom->isChecked() ? 1 : 0;
    s.AllHumanPlayersRandom = cbAllHumanPlayersRandom->isChecked() ? 1 : 0;
    for (std::size_t k = 0; k < kPlayers; ++k)
        s.DiffRandom[k + 1] = cbDiffRandom[k]->isChecked() ? 1 : 0;
}

void TfrmDifficulty::MarkPlayers(bool random) {
    for (std::size_t k = 0; k < kPlayers; ++k) {
        // Box and bar are set separately because nothing on this page links them; ticking the box
        // alone would leave its bar usable.
        cbDiffRandom[k]->setChecked(random);
        tbDiff[k]->setEnabled(!random);
    }
}

// With enableBoxes false the two Enable boxes keep whatever the last fill gave them.
void TfrmDifficulty::ClearHidden(bool enableBoxes) {
    if (enableBoxes) {
        cbAllComputerPlayers->setChecked(false);
        cbAllHumanPlayers->setChecked(false);
    }
    cbAllCompPlayersRandom->setChecked(false);
    cbAllHumanPlayersRandom->setChecked(false);
}

// Only the players' own levels become random; the common settings are switched off, so the next
// save stores 0 in all four of their flags.
void TfrmDifficulty::SetAllToRandom() {
    MarkPlayers(true);
    ClearHidden(true);
}

// Keeps the levels and the hidden Enable boxes, unlike ResetDefaults.
void TfrmDifficulty::SetNoneToRandom() {
    MarkPlayers(false);
    ClearHidden(false);
}

void TfrmDifficulty::ResetDefaults() {
    MarkPlayers(false);
    ClearHidden(true);
    for (TTrackBar* bar : tbDiff) bar->setValue(kLowest);
    tbAllCompDiff->setValue(kLowest);
    tbAllHumanDiff->setValue(kLowest);
}

}  // namespace terrivox::ui
