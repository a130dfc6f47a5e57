/*
 * Ties each page kind number to its captions, button name and maker, and answers lookups by
 * number. CreatePage goes through FindPageKind, so both reject the same numbers.
 */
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

// Gives each page class a plain function of one signature, since a constructor's address cannot be
// taken.
template <typename TPage>
TVXPage* Make(TPageHost& host) {
    return new TPage(host);
}

}  // namespace

// Keep the rows in enum order without gaps, because the lookup goes by position.
const std::array<TPageKind, kPageKinds> kPageKindTable = {{
    {kQuickStartPage, "Quick Start", "Quick Start", "btQuickStart", Make<TfrmQuick>},
    {kPlayerPage, "Player Options", "Player", "btPlayer", Make<TfrmPlayer>},
    {kResourcesPage, "Natural Resources", "Resources", "btResources", Make<TfrmResources>},
    {kUpgradesPage, "Upgrade Costs", "Upgrades", "btUpgrades", Make<TfrmUpgrades>},
    {kStartResPage, "Startup Resources", "Startup Resources", "btStartRes", Make<TfrmStartRes>},
    {kDifficultyPage, "Startup Units", "Startup Units", "btDifficulty", Make<TfrmDifficulty>},
    {kUnitsPage, "Units", "Units", "btUnits", Make<TfrmUnits>},
    {kLandPage, "Land Attributes", "Land", "btLand", Make<TfrmLand>},
    {kRandomPage, "Random Method", "Random Method", "btRandom", Make<TfrmRandom>},
}};

const TPageKind* FindPageKind(int kind) {
    if (!ValidPageKind(kind)) return nullptr;
    // Kind 8 reads index 7, the Land row.
    const TPageKind& row = kPageKindTable[std::size_t(kind - 1)];
    // A row out of place gives nullptr, not the wrong page.
    return row.Kind == kind ? &row : nullptr;
}

TVXPage* CreatePage(int kind, TPageHost& host) {
    const TPageKind* row = FindPageKind(kind);
    return row ? row->Make(host) : nullptr;
}

}  // namespace terrivox::ui
