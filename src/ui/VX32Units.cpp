#include "ui/VX32Units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "settings/Defaults.h"
#include "settings/UnitTypes.h"

namespace terrivox::ui {

namespace {

using TByteTable = OneBased<uint8_t, kUnitTypes>;
using TWordTable = OneBased<int32_t, kUnitTypes>;

// One statistic; exactly one of Bytes and Words is set.
struct TStatistic {
    const char* Label;
    const char* Name;  // the boxes are txtUnit<Name> and cbRandomUnit<Name>
    TByteTable TMapSettings::*Bytes;
    TWordTable TMapSettings::*Words;
    TByteTable TMapSettings::*RandomField;
    bool TimesTen;  // a cost: shown times 10, stored divided by 10
};

// From the top, also the tab order.
constexpr TStatistic kStats[TfrmUnits::kStatistics] = {
    {"Visible Range", "VisibleRange", &TMapSettings::UnitVisibleRange, nullptr,
     &TMapSettings::RandomUnitVisibleRange, false},
    {"Hit Points", "HitPoints", nullptr, &TMapSettings::UnitHitPoints,
     &TMapSettings::RandomUnitHitPoints, false},
    {"Magic Points", "MagicPoints", &TMapSettings::UnitMagicPoints, nullptr,
     &TMapSettings::RandomUnitMagicPoints, false},
    {"Build Time", "BuildTime", &TMapSettings::UnitBuildTime, nullptr,
     &TMapSettings::RandomUnitBuildTime, false},
    {"Gold Cost", "GoldCost", &TMapSettings::UnitGoldCost, nullptr,
     &TMapSettings::RandomUnitGoldCost, true},
    {"Lumber Cost", "LumberCost", &TMapSettings::UnitLumberCost, nullptr,
     &TMapSettings::RandomUnitLumberCost, true},
    {"Oil Cost", "OilCost", &TMapSettings::UnitOilCost, nullptr, &TMapSettings::RandomUnitOilCost,
     true},
    {"Attack Range", "AttackRange", &TMapSettings::UnitAttackRange, nullptr,
     &TMapSettings::RandomUnitAttackRange, false},
    {"Basic Damage", "BasicDamage", &TMapSettings::UnitBasicDamage, nullptr,
     &TMapSettings::RandomUnitBasicDamage, false},
    {"Piercing Damage", "PiercingDamage", &TMapSettings::UnitPiercingDamage, nullptr,
     &TMapSettings::RandomUnitPiercingDamage, false},
    {"Armor", "Armor", &TMapSettings::UnitArmor, nullptr, &TMapSettings::RandomUnitArmor, false},
};

QStringList UnitNames() {
    QStringList names;
    for (const TUnitType& unit : kUnitTypeTable) names << unit.Name;
    return names;
}

QString SideCaption(char side) {
    if (side == 'H') return "(Human Unit)";
    if (side == 'O') return "(Orc Unit)";
    return "(Misc Creature)";
}

}  // namespace

TfrmUnits::TfrmUnits(TPageHost& host) : TVXPage(host, 7) {
    // An ordinary sizeable frame, with minimise and maximise buttons, not a tool window.
    SetSizeable();
    setWindowFlags(Qt::SubWindow);
    // Controls in tab order: the list, then each statistic's number box and Random box.
    cbUnitSelection = AddComboBox("cbUnitSelection", UnitNames(), 8, 8, 280, 24);
    cbUnitSelection->setMaxVisibleItems(20);
    OnUserChange(cbUnitSelection, [this] { cbUnitSelectionChange(); });
    lblUnitRace = AddLabel("lblUnitRace", "", 300, 12, 170, 16);
    for (std::size_t i = 0; i < kStatistics; ++i) {
        const int y = 42 + int(i) * 28;
        const QString name = kStats[i].Name;
        Boxes[i] = AddEdit("txtUnit" + name, 0, 128, y, 100, 24);
        RandomBoxes[i] = AddCheckBox("cbRandomUnit" + name, "Random", 238, y + 2, 100, 20);
        AddLabel("lblUnit" + name, kStats[i].Label, 8, y + 4, 116, 16, Boxes[i]);
        // cbRandomUnitVisibleRangeClick .. cbRandomUnitArmorClick
        OnChange(RandomBoxes[i], [this, i] {
            const bool on = RandomBoxes[i]->isChecked();
            (Settings().*kStats[i].RandomField)[Selected()] = on ? 1 : 0;
            Boxes[i]->setEnabled(!on);
        });
    }
}

std::size_t TfrmUnits::Selected() const { return std::size_t(cbUnitSelection->currentIndex() + 1); }

void TfrmUnits::UnitLoad() {
    cbUnitSelection->setCurrentIndex(0);
    UnitValueSync();
}

void TfrmUnits::UnitValueSync() {
    const TMapSettings& s = Settings();
    const std::size_t u = Selected();
    for (std::size_t i = 0; i < kStatistics; ++i) {
        const TStatistic& stat = kStats[i];
        const int value = stat.Words ? (s.*stat.Words)[u] : (s.*stat.Bytes)[u];
        Boxes[i]->setText(QString::number(stat.TimesTen ? value * 10 : value));
        // A fill: the box shows the row's flag without storing it again.
        const QSignalBlocker quiet(RandomBoxes[i]);
        RandomBoxes[i]->setChecked((s.*stat.RandomField)[u] != 0);
        Boxes[i]->setEnabled(!RandomBoxes[i]->isChecked());
    }
    lblUnitRace->setText(SideCaption(s.UnitRace[u]));
}

void TfrmUnits::UnitSave() {
    TMapSettings& s = Settings();
    const std::size_t u = Selected();
    for (std::size_t i = 0; i < kStatistics; ++i) {
        const TStatistic& stat = kStats[i];
        const int32_t typed = ReadInteger(Boxes[i]);
        if (stat.Words)
            (s.*stat.Words)[u] = typed;
        else  // one byte: a cost divided by 10 toward zero, then the low 8 bits
            (s.*stat.Bytes)[u] = uint8_t(stat.TimesTen ? typed / 10 : typed);
    }
    for (std::size_t i = 0; i < kStatistics; ++i)
        (s.*kStats[i].RandomField)[u] = RandomBoxes[i]->isChecked() ? 1 : 0;
}

void TfrmUnits::MarkAll(bool random) {
    // The boxes' handlers store the selected row's flags; then every row gets them.
    for (QCheckBox* box : RandomBoxes) box->setChecked(random);
    for (QLineEdit* box : Boxes) box->setEnabled(!random);
    for (const TStatistic& stat : kStats)
        for (std::size_t u = 1; u <= kUnitTypes; ++u)
            (Settings().*stat.RandomField)[u] = random ? 1 : 0;
}

void TfrmUnits::SetAllToRandom() { MarkAll(true); }

void TfrmUnits::SetNoneToRandom() { MarkAll(false); }

void TfrmUnits::ResetDefaults() {
    ResetUnitDefaults(Settings());
    UnitValueSync();
}

}  // namespace terrivox::ui
