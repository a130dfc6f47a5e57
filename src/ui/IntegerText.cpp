#include "ui/IntegerText.h"

#include "settings/WholeNumber.h"

namespace terrivox::ui {

std::optional<int32_t> StrictInteger(const std::string& text) {
    std::optional<int64_t> value = ParseWholeNumber(text, INT32_MIN, INT32_MAX);
    if (!value) return std::nullopt;
    return int32_t(*value);
}

int32_t ReadStrictInteger(const std::string& text) {
    std::optional<int32_t> value = StrictInteger(text);
    if (!value) throw TNotAnInteger(text);
    return *value;
}

}  // namespace terrivox::ui
