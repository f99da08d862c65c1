#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

namespace {
float validFill(float f) { return std::isnan(f) ? 0 : clamp01(f); }
} // namespace

void Image::describe(ComponentDescribe<Image>& d) {
    d.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .field("raycastTarget", &Image::raycastTarget);
}

// Documents write the stored value directly, so it is checked on the way out too.
float Image::fillAmount() const { return validFill(fillAmount_); }

void Image::setFillAmount(float amount) { fillAmount_ = validFill(amount); }

} // namespace platform
