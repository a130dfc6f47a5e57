// The Random Method page: how every setting marked Random is drawn, and how far from its centre.
#pragma once

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmRandom : public TVXPage {
public:
    explicit TfrmRandom(TPageHost& host);

    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { RandomLoad(); }
    void Save() override { RandomSave(); }

private:
    void RandomLoad();
    void RandomSave();
    // The Raw method has no use for the extremity, so its bar is greyed while Raw is chosen.
    void rgRandomMethodClick();

    TRadioGroup* rgRandomMethod;
    TTrackBar* tbRandomExtremity;
};

}  // namespace terrivox::ui
