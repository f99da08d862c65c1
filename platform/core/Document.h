#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Assets.h"
#include "platform/core/JsonValue.h"

namespace platform {

// A scene or template document: objects with their components' editor values.
//   {"objects": [{"name": "Player", "id": "player", "tag": "Player", "layer": 0, "active": true,
//                 "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//                 "components": [{"type": "UnitInfo", "enabled": true, "fields": {"_id": "Player"}}],
//                 "children": [ ... ]},
//                {"template": "Unit/PigMan", "name": "...", "position": [...]}]}
// A template holds one root object; fields may reference objects of the same document by id.
struct Document {
    std::string path;
    JsonValue root;
    // Parses a document; logs and yields nothing when the text is not a document.
    static std::shared_ptr<const Document> parse(std::string path, std::string_view text);
};
using TemplateRef = std::shared_ptr<const Document>;

template <>
struct AssetLoader<Document> {
    static std::shared_ptr<const Document> load(std::string_view path);
};

} // namespace platform
