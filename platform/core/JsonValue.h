#pragma once
#include <nlohmann/json.hpp>

namespace platform {
// Documents keep their members in file order.
using JsonValue = nlohmann::ordered_json;
} // namespace platform
