/*
 * Moves one named material colour towards a target. The starting colour is read in begin, not at
 * construction, so begin must run before render.
 */
#include "platform/tween/MaterialColorTween.h"

#include "platform/core/Component.h"
#include "platform/render/MaterialOwner.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/TweenMemory.h"

namespace platform {

// The name is copied into tween memory, so the caller's text need not outlive this call.
MaterialColorTween::MaterialColorTween(Component& drawer, MaterialOwner& owner, std::string_view property, Color to,
                                       float duration)
    : ValueTween(duration), drawer_(&drawer), owner_(owner), property_(property, &tweenMemory()), to_(to) {}

void MaterialColorTween::begin() { from_ = owner_.material().getColor(property_); }

void MaterialColorTween::render(double time) {
    owner_.material().setColor(property_, interpolate(from_, to_, progress(time)));
}

} // namespace platform
