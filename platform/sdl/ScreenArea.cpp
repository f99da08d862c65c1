/*
 * Takes the target's full width first, then its full height if that came out too tall.
 */
#include "platform/sdl/ScreenArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/WholeNumber.h"

namespace platform {

ScreenArea ScreenArea::fit(int targetWidth, int targetHeight, float aspect) {
    if (targetWidth <= 0 || targetHeight <= 0 || !(aspect > 0)) return {};
    int width = targetWidth;
    int height = wholeNumber(std::round(width / aspect));
    if (height > targetHeight) {
        height = targetHeight;
        // A 1920 x 1080 target at aspect 0.5625 gives 608 x 1080, placed at x 656.
        width = std::clamp(wholeNumber(std::round(height * aspect)), 1, targetWidth);
    }
    height = std::max(height, 1);
    return {(targetWidth - width) / 2, (targetHeight - height) / 2, width, height};
}

} // namespace platform
