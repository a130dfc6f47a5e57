// The Natural Resources page: how many gold mines and oil patches the map gets and how much
// each holds, every value with its Random box.
#pragma once

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmResources : public TVXPage {
public:
    explicit TfrmResources(TPageHost& host);

    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { LoadResources(); }
    void Save() override { SaveResources(); }

private:
    void LoadResources();
    void SaveResources();
    // Ticks or clears the four Random boxes and greys their controls to match.
    void MarkAll(bool random);

    TSpinEdit* speResGoldMine;
    QCheckBox* cbResRanGoldMine;
    TSpinEdit* speResOilPat;
    QCheckBox* cbResRanOilPat;
    TTrackBar* tbResGoldAmt;
    QCheckBox* cbResGoldAmt;
    TTrackBar* tbResOilAmt;
    QCheckBox* cbResOilAmt;
};

}  // namespace terrivox::ui
