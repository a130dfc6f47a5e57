#include "ui/VX32Units.h"

#include <QLabel>

#include "settings/Defaults.h"
#include "settings/UnitStatistics.h"
#include "settings/UnitTypes.h"

namespace terrivox::ui {

namespace {

static_assert(std::tuple_size_v<decltype(kUnitStatistics)> == TfrmUnits::kStatistics);

TRowEditorPage::TEditor UnitsEditor() {
    TRowEditorPage::TEditor editor{"cbUnitSelection", {}, {}, {}, ResetUnitDefaults, true};
    for (const TUnitType& unit : kUnitTypeTable) editor.Rows << unit.Name;
    // In tab order: visible range, hit points, ..., armor.
    for (const TUnitStatistic& stat : kUnitStatistics)
        editor.Columns.push_back({stat.Caption, stat.Field, stat.Scale});
    editor.Layout = {280, 42, 28, 116, 128, 100, 238};
    return editor;
}

QString SideCaption(char side) {
    if (side == 'H') return "(Human Unit)";
    if (side == 'O') return "(Orc Unit)";
    return "(Misc Creature)";
}

}  // namespace

TfrmUnits::TfrmUnits(TPageHost& host) : TRowEditorPage(host, UnitsEditor()) {
    // An ordinary sizeable frame, with minimise and maximise buttons, not a tool window.
    SetSizeable();
    setWindowFlags(Qt::SubWindow);
    lblUnitRace = AddLabel("lblUnitRace", "", 300, 12, 170, 16);
}

void TfrmUnits::RowShown(std::size_t unit) {
    lblUnitRace->setText(SideCaption(Settings().UnitRace[unit]));
}

}  // namespace terrivox::ui
