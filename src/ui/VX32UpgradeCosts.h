// The Upgrade Costs page: a one-row editor of the 52 upgrades' research time and costs, stored
// whole (not in tens).
#pragma once

#include "ui/RowEditorPage.h"

namespace terrivox::ui {

class TfrmUpgrades : public TRowEditorPage {
public:
    explicit TfrmUpgrades(TPageHost& host);
};

}  // namespace terrivox::ui
