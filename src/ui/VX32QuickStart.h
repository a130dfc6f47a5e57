// The Quick Start page: map size, climate, the player counts, the land and water share and the
// map description. Changing a player count rewrites the players' controllers and races in the
// record at once (SynchPlayers).
#pragma once

#include "ui/PageBase.h"

class QCheckBox;
class QLineEdit;

namespace terrivox::ui {

class TfrmQuick : public TVXPage {
    Q_OBJECT
public:
    explicit TfrmQuick(TPageHost& host);

    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;
    void SynchPlayers();

protected:
    void Load() override;  // LoadQuickStart
    void Save() override;  // SaveQuickStart

private:
    void speNumberOfPlayersChange();
    void speHumanControlledChange();
    void cbQSRandomLandWaterClick();
    void edMapDescExit();

    TRadioGroup* rgMapSize;
    TRadioGroup* rgClimate;
    TSpinEdit* speNumberOfPlayers;
    TSpinEdit* speHumanControlled;
    TTrackBar* tbQSLandWater;
    QCheckBox* cbQSRandomLandWater;
    QLineEdit* edMapDesc;
};

// "REVIEW" typed into the description: the two-word review.
extern const char* const kReviewJoke;

}  // namespace terrivox::ui
