/*
 * Builds the tweens game code asks for. Each function wraps a property in a getter and a setter,
 * start or play puts the node in pooled memory and hands it to the TweenSystem, and the caller
 * gets a weak handle. Nothing moves during the call: the start value is read when the node first
 * plays.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/MaterialOwner.h"
#include "platform/tween/MaterialColorTween.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/TweenMemory.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectBox.h"

namespace platform::Tweens {
namespace {
Tween play(const std::shared_ptr<ValueTween>& node) {
    // The system holds the owning pointer and the returned handle a weak one, so dropping the
    // handle doesn't stop the tween.
    Engine::current().system<TweenSystem>().play(node);
    return Tween(node);
}

template <class T>
Tween start(Ref<Tracked> target, std::function<T()> get, std::function<void(T)> set, T to, float duration,
            typename PropertyTween<T>::Path path = nullptr) {
    return play(makeTweenNode<PropertyTween<T>>(std::move(target), std::move(get), std::move(set), to, duration,
                                                std::move(path)));
}

// Height above the straight line, 0..1, at progress t of `jumps` equal parabolic arcs.
float arcHeight(float t, int jumps) {
    // With two jumps, t = 0.25 gives phase 0.5 and height 1, a peak; t = 0.5 and t = 1 give s = 0,
    // so each arc lands on the line.
    float phase = t * static_cast<float>(jumps);
    float s = phase - std::floor(phase);
    return 4 * s * (1 - s);
}
} // namespace

Tween move(SceneObject& o, Vec3 to, float duration) {
    // The lambdas hold the object by reference, so it is also passed as the target: the node
    // checks that it lives before calling them.
    return start<Vec3>(
        &o, [&o] { return o.position(); }, [&o](Vec3 p) { o.setPosition(p); }, to, duration);
}

Tween moveLocal(SceneObject& o, Vec3 to, float duration) {
    return start<Vec3>(
        &o, [&o] { return o.localPosition(); }, [&o](Vec3 p) { o.setLocalPosition(p); }, to, duration);
}

Tween jump(SceneObject& o, Vec3 to, float power, int jumps, float duration) {
    // No jumps would keep the phase at 0 and flatten the path; a count below one becomes one.
    jumps = std::max(jumps, 1);
    auto path = [power, jumps](Vec3 from, Vec3 end, float t) {
        Vec3 p = lerp(from, end, t);
        // The arc is added to the height on the line, so a jump between two levels still ends at
        // its target.
        p.y += power * arcHeight(t, jumps);
        return p;
    };
    return start<Vec3>(
        &o, [&o] { return o.position(); }, [&o](Vec3 p) { o.setPosition(p); }, to, duration, path);
}

Tween scale(SceneObject& o, float to, float duration) { return scale(o, Vec3{to, to, to}, duration); }

Tween scale(SceneObject& o, Vec3 to, float duration) {
    return start<Vec3>(
        &o, [&o] { return o.localScale(); }, [&o](Vec3 s) { o.setLocalScale(s); }, to, duration);
}

Tween materialColor(MaterialOwner& owner, std::string_view property, Color to, float duration) {
    // The component serves as the target whose life and place in the tree are tracked, which is
    // why an owner of another kind is refused.
    auto* component = dynamic_cast<Component*>(&owner);
    if (!component) {
        Log::error("A material tween of '" + std::string(property) + "' needs a component that owns the material");
        // An empty handle is harmless to chain on: its setters find no node and do nothing.
        return {};
    }
    return play(makeTweenNode<MaterialColorTween>(*component, owner, property, to, duration));
}

Tween fade(PanelGroup& g, float to, float duration) {
    return start<float>(
        &g, [&g] { return g.opacity; }, [&g](float a) { g.opacity = a; }, to, duration);
}

Tween anchoredPosition(RectBox& box, Vec2 to, float duration) {
    return start<Vec2>(
        &box, [&box] { return box.anchoredPosition(); }, [&box](Vec2 p) { box.setAnchoredPosition(p); }, to, duration);
}

Tween to(std::function<float()> get, std::function<void(float)> set, float to, float duration, Tracked* owner) {
    // The owner is used just to end the tween; the getter and setter don't receive it.
    return start<float>(owner, std::move(get), std::move(set), to, duration);
}

Tween to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration, Tracked* owner) {
    return start<Vec3>(owner, std::move(get), std::move(set), to, duration);
}

Tween to(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration, Tracked* owner) {
    return start<Color>(owner, std::move(get), std::move(set), to, duration);
}

TweenSequence sequence() {
    // The node is queued while still empty. If nothing is added before the next update, its
    // duration of 0 completes it there and later tweens are refused.
    auto node = makeTweenNode<SequenceNode>();
    Engine::current().system<TweenSystem>().play(node);
    return TweenSequence(node);
}

} // namespace platform::Tweens
