#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace platform {

// A named look of a skeleton: replacements in the sprite paths of its animations, applied in
// order, each to the first place it matches. A whole folder changes with one replacement
// ("Img/PigMan/" → "Img/PigManGold/"), a single sprite with its full path.
// In documents: {"name": "Gold", "replace": {"Img/PigMan/": "Img/PigManGold/"}}
struct Skin {
    std::string name;
    std::vector<std::pair<std::string, std::string>> replacements;

    std::string apply(std::string_view spritePath) const;
};

template <>
struct FieldCodec<Skin> {
    static void read(const JsonValue& j, Skin& out, ReadContext& ctx);
};

} // namespace platform
