/*
 * Loads a sprite's description: it finds the PNG, reads its size from the first bytes and then
 * lets optional JSON settings change the scale and pivot. A missing or unreadable image gives
 * null, while bad settings are logged and the sprite still loads.
 */
#include "platform/render/Sprite.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {
// Width and height from a PNG's header chunk.
bool pngSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return false;
    // PNG stores the width at byte 16 and the height at byte 20, highest byte first: 0, 0, 1, 0 is
    // 256. A value with the top bit set turns negative and fails the check below.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    w = be32(16);
    h = be32(20);
    return w > 0 && h > 0;
}

void applySettings(Sprite& s, const std::string& settingsPath) {
    auto text = Resources::text(settingsPath);
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number()) {
            float ppu = j["pixelsPerUnit"];
            if (ppu > 0) s.pixelsPerUnit = ppu;
            else Log::error("The sprite settings '" + settingsPath + "' need a positive pixelsPerUnit");
        }
        // An element that is not a number throws here, after pixelsPerUnit was applied, so that
        // value stays in force.
        if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2)
            s.pivot = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
    } catch (const std::exception& e) {
        Log::error("The sprite settings '" + settingsPath + "' are not valid: " + e.what());
    }
}
} // namespace

std::shared_ptr<const Sprite> AssetLoader<Sprite>::load(std::string_view path) {
    auto file = Resources::find(path, {".png"});
    if (!file) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->file = file->string();
    if (!pngSize(s->file, s->width, s->height)) {
        Log::error("The sprite '" + s->path + "' is not a PNG image");
        return nullptr;
    }
    // Optional settings for the whole folder ("Img/Player/sprites": {"pixelsPerUnit": 64}), then
    // beside the image ("Img/Player/Idle.sprite": {"pivot": [0.5, 0]}), the latter winning.
    auto slash = s->path.rfind('/');
    // The order matters: the later call overwrites only the settings its own file names, and the
    // folder's others remain.
    if (slash != std::string::npos) applySettings(*s, s->path.substr(0, slash) + "/sprites");
    applySettings(*s, s->path + ".sprite");
    return s;
}

} // namespace platform
