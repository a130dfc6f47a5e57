// Names the rows of a parameterised test after their `name` member, so a failure says which
// row it was: INSTANTIATE_TEST_SUITE_P(..., testing::Values(...), testkit::RowName).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace terrivox::testkit {

inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace terrivox::testkit
