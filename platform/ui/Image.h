#pragma once
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"

namespace platform {

enum class FillMethod { None, Horizontal, Radial };

inline constexpr EnumName<FillMethod> kFillMethodNames[] = {
    {FillMethod::None, "None"},
    {FillMethod::Horizontal, "Horizontal"},
    {FillMethod::Radial, "Radial"},
};
constexpr std::span<const EnumName<FillMethod>> EnumNamesOf(FillMethod) { return kFillMethodNames; }

// A picture in its object's layout box: a sprite, or a plain rectangle of its colour without
// one. Shown while the component is enabled. A filled image shows the part given by its fill
// amount, from the left or swept around the centre.
class Image : public Component {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    // Whether the pointer can hit it.
    bool raycastTarget = true;

    // Always within 0..1; anything else set is clamped (and a value that is no number is 0).
    float fillAmount() const;
    void setFillAmount(float amount);

    static void describe(ComponentDescribe<Image>& d);

private:
    float fillAmount_ = 1;
};

} // namespace platform
