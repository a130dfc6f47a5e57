// The Units page: a one-row editor of eleven statistics of the 79 units and buildings, with the
// side of the unit shown beside the list. Costs are kept divided by 10 and shown times 10.
#pragma once

#include "ui/RowEditorPage.h"

namespace terrivox::ui {

class TfrmUnits : public TRowEditorPage {
public:
    static constexpr std::size_t kStatistics = 11;

    explicit TfrmUnits(TPageHost& host);

protected:
    // The side label follows the row.
    void RowShown(std::size_t unit) override;

private:
    QLabel* lblUnitRace;
};

}  // namespace terrivox::ui
