// TRowEditorPage, the base of the two table editors with one row on screen (Upgrade Costs and
// Units). A drop-down list picks the row; a column of number boxes, each with its "Random" box,
// shows that row's values. A Random box is stored for the selected row the moment it is clicked;
// the number boxes only when the page is stored, for the row selected then. Choosing another row
// refreshes the boxes from the record and drops numbers typed and not yet stored.
//
// Each value is named by its array in the record ("UnitHitPoints"), which also names its
// controls (txtUnitHitPoints, cbRandomUnitHitPoints, lblUnitHitPoints) and its markers
// (RandomUnitHitPoints); the field table gives the range a box takes.
#pragma once

#include <QStringList>
#include <span>
#include <vector>

#include "ui/PageBase.h"

namespace terrivox {
struct TSettingsField;
}

namespace terrivox::ui {

class TRowEditorPage : public TVXPage {
public:
    // One value of a row.
    struct TColumn {
        const char* Caption;  // its label, "Hit Points"
        const char* Field;    // the record's array, "UnitHitPoints"
        int Scale;            // shown times this (the unit costs are kept in tens)
    };
    // Where the controls stand: the list at the top left, then a row per value of its label,
    // its number box and its Random box.
    struct TLayout {
        int ListWidth;
        int FirstTop, Pitch;
        int LabelWidth;
        int BoxLeft, BoxWidth;
        int RandomLeft;
    };
    // What differs between the editors.
    struct TEditor {
        const char* ListName;  // "cbUnitSelection"
        QStringList Rows;      // the list's items; item i is row i + 1 of the record's arrays
        std::vector<TColumn> Columns;
        TLayout Layout;
        void (*ResetRows)(TMapSettings& settings);  // the first-run values of every row
        bool StoresMarkers;  // the store also writes the Random boxes of the row
    };

    // These three write the record at once, for every row.
    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    // Creates the controls in tab order: the list, then each value's box and Random box.
    TRowEditorPage(TPageHost& host, TEditor editor);

    // Selects the first row and shows it.
    void Load() override;
    // Stores the number boxes for the selected row, in column order; a box that cannot be
    // stored stops the store there (the values before it stay stored, the markers are not).
    void Save() override;

    // The selected row, 1..N. The list takes no typed text, so one always is.
    std::size_t Selected() const;
    QComboBox* List() const { return list_; }
    // Runs after a row is shown.
    virtual void RowShown(std::size_t /*row*/) {}

private:
    // A fill of the selected row.
    void RowSync();
    void MarkAll(bool random);

    struct TCell {
        const TSettingsField* Field;
        const TSettingsField* Marker;
        int Scale;
        QString Caption;
        QLineEdit* Box;
        QCheckBox* Random;
    };

    TEditor editor_;
    QComboBox* list_;
    std::vector<TCell> cells_;
};

}  // namespace terrivox::ui
