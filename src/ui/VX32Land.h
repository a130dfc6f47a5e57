// The Land Attributes page: the six terrain amounts with their Random boxes and the switches that
// change the terrain rules. Seven of the switches are never shown; the page loads and stores them
// all the same, so whatever the record holds for them passes through unchanged.
#pragma once

#include <array>

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmLand : public TVXPage {
public:
    explicit TfrmLand(TPageHost& host);

    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { LandLoad(); }
    void Save() override { LandSave(); }

private:
    void LandLoad();
    void LandSave();

    // One terrain amount: its bar, its Random box and their two fields.
    struct TAmount {
        TTrackBar* Bar;
        QCheckBox* Random;
        int8_t TMapSettings::*Field;
        uint8_t TMapSettings::*RandomField;
    };
    // One switch, shown or hidden, and its field.
    struct TSwitch {
        QCheckBox* Box;
        uint8_t TMapSettings::*Field;
    };

    std::array<TAmount, 6> Amounts{};
    std::array<TSwitch, 13> Switches{};
};

}  // namespace terrivox::ui
