#include "platform/sdl/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Where the ray from the centre at an angle (degrees clockwise from up) leaves the square.
Vec2 edgePoint(float degrees) {
    float a = degrees * kDegToRad;
    Vec2 dir{std::sin(a), std::cos(a)};
    float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return Vec2{0.5f, 0.5f} + dir * reach;
}
} // namespace

std::vector<Vec2> radialFillFan(float fill) {
    if (!(fill > 0)) return {};
    if (fill >= 1) return {{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    float sweep = fill * 360.0f;
    std::vector<Vec2> fan{{0.5f, 0.5f}, edgePoint(0)};
    // Between two corners the edge is straight, so the corners passed are the only other points.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(edgePoint(corner));
    fan.push_back(edgePoint(sweep));
    return fan;
}

} // namespace platform
