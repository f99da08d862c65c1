#pragma once
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/core/ReusedMemory.h"

namespace platform {

// A drawer's own material instance: named colour properties such as "_Tint", the flash
// colour mixed over the drawing by its alpha.
class Material {
public:
    // Room for the usual colours from the start, so that the first flash of a drawer made long
    // ago allocates nothing; in reused memory, so that making a drawer again allocates nothing.
    Material() : colors_(&reusedMemory()) { colors_.reserve(kUsualColors); }

    void setColor(std::string_view name, Color c);
    Color getColor(std::string_view name, Color fallback = Color::clear()) const;
    bool hasColor(std::string_view name) const;

private:
    static constexpr size_t kUsualColors = 1;
    std::pmr::vector<std::pair<std::pmr::string, Color>> colors_;
};

inline void Material::setColor(std::string_view name, Color c) {
    for (auto& [n, v] : colors_)
        if (n == name) {
            v = c;
            return;
        }
    colors_.emplace_back(name, c);
}

inline Color Material::getColor(std::string_view name, Color fallback) const {
    for (const auto& [n, v] : colors_)
        if (n == name) return v;
    return fallback;
}

inline bool Material::hasColor(std::string_view name) const {
    for (const auto& [n, v] : colors_)
        if (n == name) return true;
    return false;
}

} // namespace platform
