#include "ui/VX32Units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "settings/Defaults.h"
#include "settings/UnitStatistics.h"
#include "settings/UnitTypes.h"

namespace terrivox::ui {

namespace {

static_assert(std::tuple_size_v<decltype(kUnitStatistics)> == TfrmUnits::kStatistics);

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
        // "UnitVisibleRange" edited by txtUnitVisibleRange and marked by cbRandomUnitVisibleRange.
        const QString field = kUnitStatistics[i].Field;
        Boxes[i] = AddEdit("txt" + field, 0, 128, y, 100, 24);
        RandomBoxes[i] = AddCheckBox("cbRandom" + field, "Random", 238, y + 2, 100, 20);
        AddLabel("lbl" + field, kUnitStatistics[i].Caption, 8, y + 4, 116, 16, Boxes[i]);
        // cbRandomUnitVisibleRangeClick .. cbRandomUnitArmorClick
        OnChange(RandomBoxes[i], [this, i] {
            const bool on = RandomBoxes[i]->isChecked();
            (Settings().*kUnitStatistics[i].Marker)[Selected()] = on ? 1 : 0;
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
        const TUnitStatistic& stat = kUnitStatistics[i];
        Boxes[i]->setText(QString::number(stat.Get(s, int(u)) * stat.Scale));
        // A fill: the box shows the row's flag without storing it again.
        const QSignalBlocker quiet(RandomBoxes[i]);
        RandomBoxes[i]->setChecked((s.*stat.Marker)[u] != 0);
        Boxes[i]->setEnabled(!RandomBoxes[i]->isChecked());
    }
    lblUnitRace->setText(SideCaption(s.UnitRace[u]));
}

void TfrmUnits::UnitSave() {
    TMapSettings& s = Settings();
    const std::size_t u = Selected();
    // A cost is divided by 10 toward zero; a byte statistic keeps the low 8 bits.
    for (std::size_t i = 0; i < kStatistics; ++i)
        kUnitStatistics[i].Set(s, int(u), ReadInteger(Boxes[i]) / kUnitStatistics[i].Scale);
    for (std::size_t i = 0; i < kStatistics; ++i)
        (s.*kUnitStatistics[i].Marker)[u] = RandomBoxes[i]->isChecked() ? 1 : 0;
}

void TfrmUnits::MarkAll(bool random) {
    // The boxes' handlers store the selected row's flags; then every row gets them.
    for (QCheckBox* box : RandomBoxes) box->setChecked(random);
    for (QLineEdit* box : Boxes) box->setEnabled(!random);
    for (const TUnitStatistic& stat : kUnitStatistics)
        for (std::size_t u = 1; u <= kUnitTypes; ++u) (Settings().*stat.Marker)[u] = random ? 1 : 0;
}

void TfrmUnits::SetAllToRandom() { MarkAll(true); }

void TfrmUnits::SetNoneToRandom() { MarkAll(false); }

void TfrmUnits::ResetDefaults() {
    ResetUnitDefaults(Settings());
    UnitValueSync();
}

}  // namespace terrivox::ui
