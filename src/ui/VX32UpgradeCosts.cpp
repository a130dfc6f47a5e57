#include "ui/VX32UpgradeCosts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "settings/Defaults.h"
#include "settings/Upgrades.h"

namespace terrivox::ui {

namespace {

struct TCostRow {
    const char* Label;
    const char* Box;
    const char* Random;
    OneBased<uint8_t, kUpgrades> TMapSettings::*RandomField;
};

constexpr TCostRow kRows[] = {
    {"Step Cost", "txtUpgradeStepCost", "cbRandomUpgradeStepCost",
     &TMapSettings::RandomUpgradeStepCost},
    {"Gold Cost", "txtUpgradeGoldCost", "cbRandomUpgradeGoldCost",
     &TMapSettings::RandomUpgradeGoldCost},
    {"Lumber Cost", "txtUpgradeLumberCost", "cbRandomUpgradeLumberCost",
     &TMapSettings::RandomUpgradeLumberCost},
    {"Oil Cost", "txtUpgradeOilCost", "cbRandomUpgradeOilCost",
     &TMapSettings::RandomUpgradeOilCost},
};
constexpr std::size_t kStep = 0, kGold = 1, kLumber = 2, kOil = 3;

QStringList UpgradeNames() {
    QStringList names;
    for (const TUpgrade& upgrade : kUpgradeTable) names << upgrade.Name;
    return names;
}

}  // namespace

TfrmUpgrades::TfrmUpgrades(TPageHost& host) : TVXPage(host, 4) {
    // Controls in tab order: the list, then each cost's number box and Random box.
    cbUpgradeSelection = AddComboBox("cbUpgradeSelection", UpgradeNames(), 8, 8, 260, 24);
    cbUpgradeSelection->setMaxVisibleItems(20);
    OnUserChange(cbUpgradeSelection, [this] { cbUpgradeSelectionChange(); });
    for (std::size_t i = 0; i < Costs.size(); ++i) {
        const int y = 48 + int(i) * 32;
        QLineEdit* box = AddEdit(kRows[i].Box, 0, 108, y, 110, 24);
        QCheckBox* random = AddCheckBox(kRows[i].Random, "Random", 228, y + 2, 100, 20);
        AddLabel(QString("lbl") + (kRows[i].Box + 3), kRows[i].Label, 8, y + 4, 96, 16, box);
        Costs[i] = {box, random, kRows[i].RandomField};
        // cbRandomUpgradeStepCostClick and its three siblings
        OnChange(random, [this, i] {
            const bool on = Costs[i].Random->isChecked();
            (Settings().*Costs[i].RandomField)[Selected()] = on ? 1 : 0;
            Costs[i].Box->setEnabled(!on);
        });
    }
}

std::size_t TfrmUpgrades::Selected() const {
    return std::size_t(cbUpgradeSelection->currentIndex() + 1);
}

void TfrmUpgrades::LoadUpgrades() {
    cbUpgradeSelection->setCurrentIndex(0);
    UpgradeValueSync();
}

void TfrmUpgrades::UpgradeValueSync() {
    const TMapSettings& s = Settings();
    const std::size_t u = Selected();
    Costs[kStep].Box->setText(QString::number(s.UpgradeStepCost[u]));
    Costs[kGold].Box->setText(QString::number(s.UpgradeGoldCost[u]));
    Costs[kLumber].Box->setText(QString::number(s.UpgradeLumberCost[u]));
    Costs[kOil].Box->setText(QString::number(s.UpgradeOilCost[u]));
    for (const TCost& c : Costs) {
        // A fill: the boxes show the row's flags without storing them again.
        const QSignalBlocker quiet(c.Random);
        c.Random->setChecked((s.*c.RandomField)[u] != 0);
        c.Box->setEnabled(!c.Random->isChecked());
    }
}

void TfrmUpgrades::SaveUpgrades() {
    TMapSettings& s = Settings();
    const std::size_t u = Selected();
    // One byte in the record: the low 8 bits of the number.
    s.UpgradeStepCost[u] = uint8_t(ReadInteger(Costs[kStep].Box));
    s.UpgradeGoldCost[u] = ReadInteger(Costs[kGold].Box);
    s.UpgradeLumberCost[u] = ReadInteger(Costs[kLumber].Box);
    s.UpgradeOilCost[u] = ReadInteger(Costs[kOil].Box);
}

void TfrmUpgrades::MarkAll(bool random) {
    // The boxes' handlers store the selected row's flags; then every row gets them.
    for (const TCost& c : Costs) c.Random->setChecked(random);
    for (const TCost& c : Costs) c.Box->setEnabled(!random);
    for (const TCost& c : Costs)
        for (std::size_t u = 1; u <= kUpgrades; ++u)
            (Settings().*c.RandomField)[u] = random ? 1 : 0;
}

void TfrmUpgrades::SetAllToRandom() { MarkAll(true); }

void TfrmUpgrades::SetNoneToRandom() { MarkAll(false); }

void TfrmUpgrades::ResetDefaults() {
    ResetUpgradeDefaults(Settings());
    UpgradeValueSync();
}

}  // namespace terrivox::ui
