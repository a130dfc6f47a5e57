// The Upgrade Costs page: a one-row editor of the 52 upgrades' research time and costs. The list
// picks the row; a Random box is stored for that row the moment it is clicked, the number boxes
// only when the page is stored, for the row selected then.
#pragma once

#include <array>

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmUpgrades : public TVXPage {
public:
    explicit TfrmUpgrades(TPageHost& host);

    // These three write the record at once, for every upgrade.
    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { LoadUpgrades(); }
    void Save() override { SaveUpgrades(); }

private:
    void LoadUpgrades();
    // A fill of the selected row: numbers typed and not yet stored are dropped.
    void UpgradeValueSync();
    // Throws TNotAnInteger at the first box that holds no whole number; the costs before it
    // stay stored.
    void SaveUpgrades();
    void cbUpgradeSelectionChange() { UpgradeValueSync(); }
    // The selected upgrade, 1..52. The list takes no typed text, so one always is.
    std::size_t Selected() const;
    void MarkAll(bool random);

    struct TCost {
        QLineEdit* Box;
        QCheckBox* Random;
        OneBased<uint8_t, kUpgrades> TMapSettings::*RandomField;
    };

    QComboBox* cbUpgradeSelection;
    std::array<TCost, 4> Costs{};  // step, gold, lumber, oil
};

}  // namespace terrivox::ui
