/*
 * Reads vectors, colours and rotations out of JSON for the codecs declared in FieldCodec.h. Each
 * reader checks the shape of the value first and assigns its output only after that, so a value of
 * the wrong shape is reported through the ReadContext and leaves the output as it was.
 */
#include "platform/core/FieldCodec.h"

#include <cstdio>

namespace platform {
namespace {
bool numbers(const JsonValue& j, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (const auto& e : j)
        if (!e.is_number()) return false;
    return true;
}
} // namespace

void readVec2(const JsonValue& j, Vec2& out, ReadContext& ctx) {
    if (!numbers(j, 2, 2)) {
        ctx.error("expected [x, y]");
        return;
    }
    out = {j[0].get<float>(), j[1].get<float>()};
}

void readVec3(const JsonValue& j, Vec3& out, ReadContext& ctx) {
    // Two numbers are enough, with z taken as 0: [1, 2] gives (1, 2, 0).
    if (!numbers(j, 2, 3)) {
        ctx.error("expected [x, y, z]");
        return;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

void readColor(const JsonValue& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        if (s.size() == 7) n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
        else if (s.size() == 9) n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
        if (n < 3) {
            ctx.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        // Bytes are scaled to 0..1: "#FF8000" gives (1, 0.502, 0), and a, still at its initial
        // 255, gives alpha 1.
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    if (!numbers(j, 3, 4)) {
        ctx.error("expected [r, g, b, a] or \"#RRGGBB\"");
        return;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

void readQuat(const JsonValue& j, Quat& out, ReadContext& ctx) {
    // A number is an angle about z in degrees; a list is Euler angles in degrees.
    if (j.is_number()) {
        out = Quat::aboutZ(j.get<float>());
        return;
    }
    Vec3 e;
    // Exactly three numbers are required here, because readVec3 on its own would also accept two.
    if (!numbers(j, 3, 3)) {
        ctx.error("expected an angle or [x, y, z] degrees");
        return;
    }
    readVec3(j, e, ctx);
    out = Quat::euler(e);
}

} // namespace platform
