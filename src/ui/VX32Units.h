// The Units page: a one-row editor of eleven statistics of the 79 units and buildings. The list
// picks the row; a Random box is stored for that row the moment it is clicked, the number boxes
// only when the page is stored, for the row selected then. Costs are kept divided by 10 and
// shown times 10.
#pragma once

#include <array>

#include "ui/PageBase.h"

namespace terrivox::ui {

class TfrmUnits : public TVXPage {
public:
    static constexpr std::size_t kStatistics = 11;

    explicit TfrmUnits(TPageHost& host);

    // These three write the record at once, for every unit.
    void SetAllToRandom() override;
    void SetNoneToRandom() override;
    void ResetDefaults() override;

protected:
    void Load() override { UnitLoad(); }
    void Save() override { UnitSave(); }

private:
    void UnitLoad();
    // A fill of the selected row: numbers typed and not yet stored are dropped.
    void UnitValueSync();
    // Throws TNotAnInteger at the first box that holds no whole number: the statistics before
    // it stay stored and no Random field is.
    void UnitSave();
    void cbUnitSelectionChange() { UnitValueSync(); }
    // The selected unit, 1..79. The list takes no typed text, so one always is.
    std::size_t Selected() const;
    void MarkAll(bool random);

    QComboBox* cbUnitSelection;
    QLabel* lblUnitRace;
    std::array<QLineEdit*, kStatistics> Boxes{};
    std::array<QCheckBox*, kStatistics> RandomBoxes{};
};

}  // namespace terrivox::ui
