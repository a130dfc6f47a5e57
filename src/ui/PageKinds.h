// The nine settings pages, one row each: the kind number every dispatch of the main window
// selects a page by, the page window's caption, its button in the main window, and the maker of
// the page class. The rows are in PageKinds.cpp, the one place that knows every page class.
#pragma once

#include <array>

namespace terrivox::ui {

class TVXPage;
struct TPageHost;

// 0 stands for no page.
enum TPageKindNumber : int {
    kQuickStartPage = 1,
    kPlayerPage,
    kResourcesPage,
    kUpgradesPage,
    kStartResPage,
    kDifficultyPage,
    kUnitsPage,
    kLandPage,
    kRandomPage,
};
constexpr int kPageKinds = kRandomPage;

struct TPageKind {
    int Kind;
    const char* Caption;        // the page window's caption
    const char* ButtonCaption;  // the main window's button
    const char* ButtonName;     // the button's object name
    // A new, unfilled page of the class; the creator gives it its kind.
    TVXPage* (*Make)(TPageHost& host);
};

// In kind order.
extern const std::array<TPageKind, kPageKinds> kPageKindTable;

constexpr bool ValidPageKind(int kind) { return kind >= 1 && kind <= kPageKinds; }
// The row of the kind, or nullptr outside 1..9.
const TPageKind* FindPageKind(int kind);

// Makes the page of a kind: CreatePage, or a test's own pages.
using TPageFactory = TVXPage* (*)(int kind, TPageHost& host);
// A new, unfilled page of the kind, or nullptr for a kind without a page.
TVXPage* CreatePage(int kind, TPageHost& host);

}  // namespace terrivox::ui
