// The Player Options page: each player's race, controller and computer attack style. It stores
// itself after every change and recounts the players and the humans from the controllers, so
// the counts that the Quick Start page shows and placement uses follow what is chosen here.
//
// The bulk operations are not fills: a race group they move runs its handler, which stores the
// page while the lists still show their old items (the lists are set after the races, and
// selecting a list item runs no handler). The new list items reach the record at the next store.
#pragma once

#include <array>

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmPlayer : public TVXPage {
public:
    explicit TfrmPlayer(TPageHost& host);

    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { LoadPlayer(); }
    void Save() override { SavePlayer(); }

private:
    void LoadPlayer();
    void SavePlayer();
    // NumberOfPlayers and HumanControlled from the record's controllers.
    void SynchQuickStart();
    // rgrace1Click .. rgrace8Click, cboController1Change .. cboController8Change and
    // cboAI1Change .. cboAI8Change all do this.
    void PlayerChange();
    // The alternating races and controllers, and "Land Attack" everywhere.
    void SetPlain();

    std::array<TRadioGroup*, kPlayers> rgrace{};
    std::array<QComboBox*, kPlayers> cboController{};
    std::array<QComboBox*, kPlayers> cboAI{};
};

}  // namespace terrivox::ui
