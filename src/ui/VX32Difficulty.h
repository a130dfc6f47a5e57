// The Startup Units page: how many units each player starts with, from 1 ("Less") to 10
// ("More"), and four hidden settings that give all computer or all human players one level.
//
// Unlike every other page, its Random boxes have no handlers and a fill leaves the bars'
// enabled state alone: a bar is greyed or not only by the three bulk operations, and a new page
// starts with every bar enabled.
#pragma once

#include <array>

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmDifficulty : public TVXPage {
public:
    explicit TfrmDifficulty(TPageHost& host);

    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { LoadDifficulty(); }
    void Save() override { SaveDifficulty(); }

private:
    void LoadDifficulty();
    void SaveDifficulty();
    // Ticks or clears the eight Random boxes and greys their bars to match.
    void MarkPlayers(bool random);
    // Clears the two hidden Random boxes, and the two Enable boxes too when asked.
    void ClearHidden(bool enableBoxes);

    std::array<TTrackBar*, kPlayers> tbDiff{};
    std::array<QCheckBox*, kPlayers> cbDiffRandom{};
    TTrackBar* tbAllCompDiff;
    QCheckBox* cbAllComputerPlayers;
    QCheckBox* cbAllCompPlayersRandom;
    TTrackBar* tbAllHumanDiff;
    QCheckBox* cbAllHumanPlayers;
    QCheckBox* cbAllHumanPlayersRandom;
};

}  // namespace terrivox::ui
