/*
 * Describes the upgrades' rows and number columns once, at construction, to the row editor that
 * does the rest.
 */
#include "ui/VX32UpgradeCosts.h"

#include "settings/Defaults.h"
#include "settings/Upgrades.h"

namespace terrivox::ui {

namespace {

TRowEditorPage::TEditor UpgradesEditor() {
    TRowEditorPage::TEditor editor{"cbUpgradeSelection", {}, {}, {}, ResetUpgradeDefaults, false};
    for (const TUpgrade& upgrade : kUpgradeTable) editor.Rows << upgrade.Name;
    // Scale 1 shows each number as it is kept; the field names must match the settings field
    // table.
    editor.Columns = {
        {"Step Cost", "UpgradeStepCost", 1},
        {"Gold Cost", "UpgradeGoldCost", 1},
        {"Lumber Cost", "UpgradeLumberCost", 1},
        {"Oil Cost", "UpgradeOilCost", 1},
    };
    editor.Layout = {260, 48, 32, 96, 108, 110, 228};
    return editor;
}

}  // namespace

TfrmUpgrades::TfrmUpgrades(TPageHost& host) : TRowEditorPage(host, UpgradesEditor()) {}

}  // namespace terrivox::ui
