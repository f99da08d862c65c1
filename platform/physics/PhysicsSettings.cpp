/*
 * Turns JSON text into a PhysicsSettings, starting from the defaults and changing only what a
 * well-formed entry names. load fetches the text and hands it to parse, which gives each known key
 * to its own reader. The readers report through problem and return normally, so a bad entry does
 * not stop the keys after it.
 */
#include "platform/physics/PhysicsSettings.h"

#include <cmath>

#include "platform/core/JsonValue.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {
void problem(const std::string& what) { Log::error(std::string(PhysicsSettings::kResource) + ": " + what); }

void readLayers(const JsonValue& list, PhysicsLayers& layers) {
    if (!list.is_array()) {
        problem("\"layers\" is not a list of names");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= size_t(PhysicsLayers::kCount)) {
            problem("more than 16 layers; the names after the 16th are ignored");
            return;
        }
        const JsonValue& entry = list[i];
        if (!entry.is_string()) {
            problem("layer " + std::to_string(i) + " is not named by a text; it stays unnamed");
            continue;
        }
        std::string name = entry.get<std::string>();
        // Names must be unique because indexOf returns the first match. Empty ones may repeat,
        // since they only leave a layer unnamed.
        if (!name.empty() && layers.indexOf(name) >= 0) {
            problem("the layer name '" + name + "' is used twice; layer " + std::to_string(i) + " stays unnamed");
            continue;
        }
        layers.setName(int(i), std::move(name));
    }
}

// A layer by name or number; -1 (logged) when it names none.
int layerOf(const JsonValue& v, const PhysicsLayers& layers, const std::string& where) {
    if (v.is_string()) {
        int index = layers.indexOf(v.get<std::string>());
        if (index < 0) problem("unknown layer '" + v.get<std::string>() + "' in " + where);
        return index;
    }
    if (v.is_number_integer()) {
        // Read wide and checked before narrowing: 4294967297 cut to 32 bits would pass as layer 1.
        long long n = v.get<long long>();
        if (n >= 0 && n < PhysicsLayers::kCount) return int(n);
        problem("layer " + std::to_string(n) + " in " + where + " is not within 0..15");
        return -1;
    }
    // A fraction such as 5.0 ends here too, as it is not stored as an integer.
    problem("a layer in " + where + " is neither a name nor a number");
    return -1;
}

void readIgnored(const JsonValue& list, PhysicsLayers& layers) {
    if (!list.is_array()) {
        problem("\"ignore\" is not a list of layer pairs");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "ignore entry " + std::to_string(i + 1);
        const JsonValue& pair = list[i];
        if (!pair.is_array() || pair.size() != 2) {
            problem(where + " is not a pair of layers");
            continue;
        }
        // Both layers are resolved before either is judged, so an entry with two mistakes logs
        // both.
        int a = layerOf(pair[0], layers, where);
        int b = layerOf(pair[1], layers, where);
        if (a >= 0 && b >= 0) layers.setCollide(a, b, false);
    }
}

void readGravity(const JsonValue& v, Vec2& gravity) {
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        Vec2 g{v[0].get<float>(), v[1].get<float>()};
        // 1e39 is a valid JSON number but has no finite float value. Both components are checked
        // before gravity is written, so it is not left half set.
        if (std::isfinite(g.x) && std::isfinite(g.y)) {
            gravity = g;
            return;
        }
    }
    problem("\"gravity\" is not [x, y]; gravity stays zero");
}
} // namespace

PhysicsSettings PhysicsSettings::parse(std::string_view text) {
    PhysicsSettings settings;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // takes the same branch as a list or a bare number.
    JsonValue doc = JsonValue::parse(text, nullptr, false);
    if (!doc.is_object()) {
        problem("not a JSON object; every layer collides with every other");
        return settings;
    }
    // Names first: the ignore list may refer to them whatever the key order.
    if (doc.contains("layers")) readLayers(doc.at("layers"), settings.layers);
    for (const auto& [key, value] : doc.items()) {
        // Already read above; without this line it would be reported as an unknown key.
        if (key == "layers") continue;
        if (key == "ignore") readIgnored(value, settings.layers);
        else if (key == "gravity") readGravity(value, settings.gravity);
        else problem("unknown key \"" + key + "\"");
    }
    return settings;
}

PhysicsSettings PhysicsSettings::load() {
    // A missing resource is not reported here, while text that fails to parse is.
    auto text = Resources::text(kResource);
    return text ? parse(*text) : PhysicsSettings{};
}

} // namespace platform
