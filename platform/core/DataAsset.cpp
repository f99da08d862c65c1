/*
 * Turns a JSON resource into a typed data asset: the text is parsed, its "type" is looked up in
 * the registry, and the registered fields are read into a new object. Failures up to the creation
 * of the object yield nullptr; after that, a bad field no longer stops the load.
 */
#include "platform/core/DataAsset.h"

#include "platform/core/Describe.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {

std::shared_ptr<DataAsset> loadDataAsset(std::string_view path) {
    auto text = Resources::text(path);
    if (!text) {
        Log::error("No data asset at '" + std::string(path) + "'");
        return nullptr;
    }
    JsonValue doc;
    try {
        doc = JsonValue::parse(*text);
    } catch (const std::exception& e) {
        Log::error("The data asset '" + std::string(path) + "' is not valid JSON: " + e.what());
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        Log::error("The data asset '" + std::string(path) + "' has no \"type\"");
        return nullptr;
    }
    const DataAssetType* type = DataAssetRegistry::find(doc["type"].get<std::string>());
    if (!type || !type->create) {
        Log::error("The data asset '" + std::string(path) + "' has an unknown type '" + doc["type"].get<std::string>() +
                   "'");
        return nullptr;
    }
    std::shared_ptr<DataAsset> asset = type->create();
    asset->assetPath_ = std::string(path);
    ReadContext ctx{path};
    // Without a "fields" object the asset keeps the values its type starts with.
    if (auto fields = doc.find("fields"); fields != doc.end() && fields->is_object()) {
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            ctx.setField(it.key());
            // An unregistered name is reported and skipped, and the fields after it are still
            // read.
            if (const auto* f = type->field(it.key())) f->read(*asset, it.value(), ctx);
            else ctx.error("no such field");
        }
    }
    return asset;
}

} // namespace platform
