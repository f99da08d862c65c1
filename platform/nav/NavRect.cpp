/*
 * Reads a rectangle from JSON, checking its form and then its size, and writes the result only
 * when both pass, so a refused one leaves the caller's rectangle untouched.
 */
#include "platform/nav/NavRect.h"

namespace platform {
namespace {
bool isPair(const JsonValue& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
} // namespace

void FieldCodec<NavRect>::read(const JsonValue& j, NavRect& out, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("center") || !j.contains("size") || !isPair(j["center"]) || !isPair(j["size"])) {
        ctx.error("expected {\"center\": [x, y], \"size\": [w, h]}");
        return;
    }
    NavRect r{{j["center"][0].get<float>(), j["center"][1].get<float>()},
              {j["size"][0].get<float>(), j["size"][1].get<float>()}};
    // Tested after the narrowing to float: a width of 1e-60 is 0 by now.
    if (!(r.size.x > 0 && r.size.y > 0)) {
        ctx.error("a rectangle needs a width and a height above 0");
        return;
    }
    out = r;
}

} // namespace platform
