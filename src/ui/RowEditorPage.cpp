/*
 * Builds the controls from the editor's column descriptions and moves one row at a time between
 * them and the settings record. Each column becomes a cell that ties its two record fields to its
 * two boxes, and loading, storing and marking all loop over these cells. RowSync is the way from
 * record to screen, Save the way back for numbers, while the Random boxes write through their own
 * handlers.
 */
#include "ui/RowEditorPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "settings/FieldTable.h"

namespace terrivox::ui {

TRowEditorPage::TRowEditorPage(TPageHost& host, TEditor editor)
    : TVXPage(host), editor_(std::move(editor)) {
    const TLayout& at = editor_.Layout;
    list_ = AddComboBox(editor_.ListName, editor_.Rows, 8, 8, at.ListWidth, 24);
    list_->setMaxVisibleItems(20);
    // cbUpgradeSelectionChange, cbUnitSelectionChange
    OnUserChange(list_, [this] { RowSync(); });
    for (std::size_t i = 0; i < editor_.Columns.size(); ++i) {
        const TColumn& column = editor_.Columns[i];
        const QString field = column.Field;
        const int y = at.FirstTop + int(i) * at.Pitch;
        QLineEdit* box = AddEdit("txt" + field, 0, at.BoxLeft, y, at.BoxWidth, 24);
        QCheckBox* random =
            AddCheckBox("cbRandom" + field, "Random", at.RandomLeft, y + 2, 100, 20);
        AddLabel("lbl" + field, column.Caption, 8, y + 4, at.LabelWidth, 16, box);
        cells_.push_back({&SettingsField(column.Field),
                          &SettingsField(std::string("Random") + column.Field), column.Scale,
                          column.Caption, box, random});
        // cbRandomUnitVisibleRangeClick, cbRandomUpgradeStepCostClick and their siblings
        OnChange(random, [this, i] {
            const TCell& c = cells_[i];
            SetFieldNumber(Settings(), {c.Marker, Selected()}, c.Random->isChecked() ? 1 : 0);
            c.Box->setEnabled(!c.Random->isChecked());
        });
    }
}

// List index 2 is row 3 of the record. An empty list has index -1 and would give row 0, so the
// editor must supply at least one row.
std::size_t TRowEditorPage::Selected() const { return std::size_t(list_->currentIndex() + 1); }

void TRowEditorPage::Load() {
    // Selecting a row that is already current signals nothing, so the fill is called directly.
    list_->setCurrentIndex(0);
    RowSync();
}

void TRowEditorPage::RowSync() {
    const TMapSettings& s = Settings();
    const std::size_t row = Selected();
    for (const TCell& c : cells_) {
        // With a Scale of 10, a stored 60 is shown as 600.
        c.Box->setText(QString::number(GetFieldNumber(s, {c.Field, row}) * c.Scale));
        // A fill: the box shows the row's flag without storing it again.
        const QSignalBlocker quiet(c.Random);
        c.Random->setChecked(GetFieldNumber(s, {c.Marker, row}) != 0);
        // The blocked handler would have done this, so the fill has to.
        c.Box->setEnabled(!c.Random->isChecked());
    }
    RowShown(row);
}

void TRowEditorPage::Save() {
    TMapSettings& s = Settings();
    const std::size_t row = Selected();
    // "Hit Points (Footman)"
    const QString name = " (" + list_->currentText().trimmed() + ")";
    for (const TCell& c : cells_) {
        // In range, so a cost divided by 10 toward zero fits its byte.
        const int64_t shown =
            ReadNumber(c.Box, c.Caption + name, FieldRange(c.Field->Name, c.Scale));
        // The division drops the remainder: 605 typed at Scale 10 is stored as 60 and shows as 600
        // at the next fill.
        SetFieldNumber(s, {c.Field, row}, shown / c.Scale);
    }
    if (editor_.StoresMarkers)
        for (const TCell& c : cells_)
            SetFieldNumber(s, {c.Marker, row}, c.Random->isChecked() ? 1 : 0);
}

void TRowEditorPage::MarkAll(bool random) {
    // The boxes' handlers store the selected row's flags; then every row gets them.
    for (const TCell& c : cells_) c.Random->setChecked(random);
    for (const TCell& c : cells_) c.Box->setEnabled(!random);
    // Runs over the marker array's own Count, not the items of the list.
    for (const TCell& c : cells_)
        for (std::size_t row = 1; row <= c.Marker->Count; ++row)
            SetFieldNumber(Settings(), {c.Marker, row}, random ? 1 : 0);
}

void TRowEditorPage::SetAllToRandom() { MarkAll(true); }

void TRowEditorPage::SetNoneToRandom() { MarkAll(false); }

void TRowEditorPage::ResetDefaults() {
    editor_.ResetRows(Settings());
    // ResetRows changes only the record, so the selected row is shown afresh; numbers typed but
    // not stored are lost.
    RowSync();
}

}  // namespace terrivox::ui
