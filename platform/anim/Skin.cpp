/*
 * Rewrites sprite paths through a skin's replacement pairs and reads those pairs from JSON.
 */
#include "platform/anim/Skin.h"

namespace platform {

std::string Skin::apply(std::string_view spritePath) const {
    std::string path(spritePath);
    // Each pair works on the result of the ones before it: with "A" to "B" and then "B" to "C",
    // the path "A/x" ends as "C/x".
    for (const auto& [from, to] : replacements)
        if (auto at = path.find(from); at != std::string::npos) path.replace(at, from.size(), to);
    return path;
}

void FieldCodec<Skin>::read(const JsonValue& j, Skin& out, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        ctx.error("a skin needs a \"name\"");
        return;
    }
    out.name = j["name"].get<std::string>();
    auto replace = j.find("replace");
    // A skin without replacements is valid and leaves paths unchanged.
    if (replace == j.end()) return;
    if (!replace->is_object()) {
        ctx.error("the replacements of the skin '" + out.name + "' must be {\"from\": \"to\"}");
        return;
    }
    for (auto it = replace->begin(); it != replace->end(); ++it) {
        if (it.key().empty() || !it.value().is_string()) {
            ctx.error("the skin '" + out.name + "' has a replacement that is not a pair of texts");
            // Only the bad pair is skipped; the others still load.
            continue;
        }
        out.replacements.emplace_back(it.key(), it.value().get<std::string>());
    }
}

} // namespace platform
