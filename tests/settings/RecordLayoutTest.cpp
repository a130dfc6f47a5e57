#include <gtest/gtest.h>

#include "settings/MapSettings.h"

namespace terrivox {
namespace {

TEST(SettingsRecord, ShortStringKeepsAtMostItsCapacity) {
    TMapSettings s = ZeroSettings();
    s.MapDesc.assign(std::string(40, 'x'));
    EXPECT_EQ(s.MapDesc.len, 32);
    EXPECT_EQ(s.MapDesc.str(), std::string(32, 'x'));
    s.MapDesc.len = 200;  // only a hand-made file holds this
    EXPECT_EQ(s.MapDesc.str().size(), 32u);
}

}  // namespace
}  // namespace terrivox
