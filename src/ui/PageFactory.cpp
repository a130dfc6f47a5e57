// One line per page: its module's header and its class by kind number.
#include "ui/PageFactory.h"

#include "ui/PageKinds.h"

#include "ui/VX32QuickStart.h"

namespace terrivox::ui {

namespace {

template <typename TPage>
TVXPage* Make(TPageHost& host) {
    return new TPage(host);
}

using TMake = TVXPage* (*)(TPageHost&);

// Indexed by kind; nullptr where a page is still to come.
const TMake kMakers[kPageKinds + 1] = {
    nullptr,
    Make<TfrmQuick>,  // 1 VX32QuickStart
    nullptr,          // 2 TfrmPlayer, VX32Player
    nullptr,          // 3 TfrmResources, VX32Resources
    nullptr,          // 4 TfrmUpgrades, VX32UpgradeCosts
    nullptr,          // 5 TfrmStartRes, VX32StartRes
    nullptr,          // 6 TfrmDifficulty, VX32Difficulty
    nullptr,          // 7 TfrmUnits, VX32Units
    nullptr,          // 8 TfrmLand, VX32Land
    nullptr,          // 9 TfrmRandom, VX32Random
};

}  // namespace

TVXPage* CreatePage(int kind, TPageHost& host) {
    if (!ValidPageKind(kind) || !kMakers[kind]) return nullptr;
    return kMakers[kind](host);
}

}  // namespace terrivox::ui
