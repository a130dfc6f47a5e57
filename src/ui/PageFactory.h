// Creates the page of a kind; the one place that knows every page class.
#pragma once

#include "ui/PageBase.h"

namespace terrivox::ui {

using TPageFactory = TVXPage* (*)(int kind, TPageHost& host);

// A new, unfilled page of the kind, or nullptr for a kind without a page.
TVXPage* CreatePage(int kind, TPageHost& host);

}  // namespace terrivox::ui
