#include "platform/sdl/ScreenArea.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenArea ScreenArea::fit(int targetWidth, int targetHeight, float aspect) {
    if (targetWidth <= 0 || targetHeight <= 0 || !(aspect > 0)) return {};
    int width = targetWidth;
    int height = static_cast<int>(std::lround(width / aspect));
    if (height > targetHeight) {
        height = targetHeight;
        width = std::clamp(static_cast<int>(std::lround(height * aspect)), 1, targetWidth);
    }
    height = std::max(height, 1);
    return {(targetWidth - width) / 2, (targetHeight - height) / 2, width, height};
}

} // namespace platform
