// The nine settings pages by kind number: the number every dispatch of the main window selects
// a page by, with the page window's caption and its button's caption.
#pragma once

namespace terrivox::ui {

constexpr int kPageKinds = 9;

struct TPageKind {
    int Kind;
    const char* Caption;        // the page window's caption
    const char* ButtonCaption;  // the main window's button
    const char* ButtonName;     // the button's object name
};

inline constexpr TPageKind kPageKindTable[kPageKinds] = {
    {1, "Quick Start", "Quick Start", "btQuickStart"},
    {2, "Player Options", "Player", "btPlayer"},
    {3, "Natural Resources", "Resources", "btResources"},
    {4, "Upgrade Costs", "Upgrades", "btUpgrades"},
    {5, "Startup Resources", "Startup Resources", "btStartRes"},
    {6, "Startup Units", "Startup Units", "btDifficulty"},
    {7, "Units", "Units", "btUnits"},
    {8, "Land Attributes", "Land", "btLand"},
    {9, "Random Method", "Random Method", "btRandom"},
};

constexpr bool ValidPageKind(int kind) { return kind >= 1 && kind <= kPageKinds; }

}  // namespace terrivox::ui
