// One line per page: its module's header and its class by kind number.
#include "ui/PageFactory.h"

#include "ui/PageKinds.h"

#include "ui/VX32Difficulty.h"
#include "ui/VX32Land.h"
#include "ui/VX32Player.h"
#include "ui/VX32QuickStart.h"
#include "ui/VX32Random.h"
#include "ui/VX32Resources.h"
#include "ui/VX32StartRes.h"
#include "ui/VX32Units.h"
#include "ui/VX32UpgradeCosts.h"

namespace terrivox::ui {

namespace {

template <typename TPage>
TVXPage* Make(TPageHost& host) {
    return new TPage(host);
}

using TMake = TVXPage* (*)(TPageHost&);

// Indexed by kind.
const TMake kMakers[kPageKinds + 1] = {
    nullptr,
    Make<TfrmQuick>,       // 1 VX32QuickStart
    Make<TfrmPlayer>,      // 2 VX32Player
    Make<TfrmResources>,   // 3 VX32Resources
    Make<TfrmUpgrades>,    // 4 VX32UpgradeCosts
    Make<TfrmStartRes>,    // 5 VX32StartRes
    Make<TfrmDifficulty>,  // 6 VX32Difficulty
    Make<TfrmUnits>,       // 7 VX32Units
    Make<TfrmLand>,        // 8 VX32Land
    Make<TfrmRandom>,      // 9 VX32Random
};

}  // namespace

TVXPage* CreatePage(int kind, TPageHost& host) {
    if (!ValidPageKind(kind) || !kMakers[kind]) return nullptr;
    return kMakers[kind](host);
}

}  // namespace terrivox::ui
