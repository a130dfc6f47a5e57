// The help page and the About picture are compiled into the program; a static library's
// resources must be registered by hand before their first use.
#pragma once

namespace terrivox::ui {

// Safe to call any number of times.
void InitUiResources();

}  // namespace terrivox::ui
