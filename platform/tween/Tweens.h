#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Maths.h"
#include "platform/tween/Tween.h"

namespace platform {

class SceneObject;
class Tracked;
class MaterialOwner;
class PanelGroup;
class RectBox;

// New tweens play from the value their target has when they first play (see TweenSystem), with
// the default ease on game time; a tween whose target is destroyed ends without completing.
namespace Tweens {

// World position.
Tween move(SceneObject& object, Vec3 to, float duration);
Tween moveLocal(SceneObject& object, Vec3 to, float duration);
// World position along `jumps` arcs that rise `power` above the straight line from the start
// to `to` (one arc at least).
Tween jump(SceneObject& object, Vec3 to, float power, int jumps, float duration);
// Local scale, uniform or per axis.
Tween scale(SceneObject& object, float to, float duration);
Tween scale(SceneObject& object, Vec3 to, float duration);
// A colour property of a drawer's own material, such as "_Tint". The owner must be a component
// (a renderer); anything else is logged and gives an empty tween.
Tween materialColor(MaterialOwner& owner, std::string_view property, Color to, float duration);
// A panel group's opacity.
Tween fade(PanelGroup& group, float to, float duration);
Tween anchoredPosition(RectBox& box, Vec2 to, float duration);
// Any value through a getter and a setter. With an owner the tween ends once the owner is
// destroyed; without one the getter and setter must stay valid until the tween ends.
Tween to(std::function<float()> get, std::function<void(float)> set, float to, float duration,
         Tracked* owner = nullptr);
Tween to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration, Tracked* owner = nullptr);
Tween to(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
         Tracked* owner = nullptr);

TweenSequence sequence();

} // namespace Tweens
} // namespace platform
