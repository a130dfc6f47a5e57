// The record a first start of the program works with: all zeros, then the first-run defaults.
#pragma once

#include "settings/Defaults.h"
#include "settings/MapSettings.h"

namespace terrivox::testkit {

inline TMapSettings FirstRunRecord() {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    return s;
}

}  // namespace terrivox::testkit
