/*
 * Turns input events into handler calls, keeping one record per pressed pointer in pressed_. A
 * press finds its taker by raycast and stores it with the position; a move uses that record
 * without a new raycast; a release removes the record and raycasts again to decide on the click.
 * Events are taken in list order because each relies on the record the earlier ones left.
 */
#include "platform/ui/PointerDispatch.h"

#include "platform/core/Engine.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRaycast.h"

namespace platform {
namespace {
// The first enabled pointer handler on the object or its ancestors.
Component* handlerFor(SceneObject* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return c.get();
    return nullptr;
}

// The handler that takes the pointer at a screen point, if the element there allows it.
Component* takerAt(const std::vector<Canvas*>& canvases, Vec2 p) {
    SceneObject* hit = topmostTarget(canvases, p);
    if (!hit || !PanelGroup::allowsInteraction(*hit)) return nullptr;
    return handlerFor(hit);
}

template <class Hook>
void deliver(Engine& engine, Component& c, Hook hook, const PointerEvent& e) {
    auto* handler = dynamic_cast<PointerHandler*>(&c);
    engine.guard(c, [&] { (handler->*hook)(e); });
}
} // namespace

void PointerDispatch::dispatch(Engine& engine, const std::vector<InputEvent>& events,
                               const std::vector<Canvas*>& canvases) {
    for (const InputEvent& e : events) {
        switch (e.type) {
        case InputEvent::Type::PointerDown: down(engine, e, canvases); break;
        case InputEvent::Type::PointerMove: drag(engine, e); break;
        case InputEvent::Type::PointerUp: up(engine, e, canvases); break;
        default: break;
        }
    }
}

// The release made up for an unfinished press carries that press's last position, so its delta is
// zero, and an empty canvas list, so no taker is found and no click follows.
void PointerDispatch::down(Engine& engine, const InputEvent& e, const std::vector<Canvas*>& canvases) {
    // A second press without a release in between ends the first one where it stands.
    if (auto it = pressed_.find(e.pointer); it != pressed_.end())
        up(engine, {InputEvent::Type::PointerUp, Key::Unknown, e.pointer, it->second.last}, {});
    Component* taker = takerAt(canvases, e.screen);
    if (!taker) return;
    pressed_[e.pointer] = {taker, e.screen};
    deliver(engine, *taker, &PointerHandler::onPointerDown, {e.pointer, e.screen, {}});
}

void PointerDispatch::drag(Engine& engine, const InputEvent& e) {
    auto it = pressed_.find(e.pointer);
    if (it == pressed_.end()) return; // a pointer moving while up
    Vec2 delta = e.screen - it->second.last;
    // Updated even while the handler is disabled, so a later drag reports one step only: last 10,
    // a move to 13 while disabled, then 15 once enabled gives 2, not 5.
    it->second.last = e.screen;
    Component* handler = it->second.handler.get();
    if (handler && handler->isActiveAndEnabled())
        deliver(engine, *handler, &PointerHandler::onDrag, {e.pointer, e.screen, delta});
}

void PointerDispatch::up(Engine& engine, const InputEvent& e, const std::vector<Canvas*>& canvases) {
    auto it = pressed_.find(e.pointer);
    if (it == pressed_.end()) return;
    Press press = it->second;
    // The record is gone before any handler runs; the calls below work on the copy.
    pressed_.erase(it);
    Component* handler = press.handler.get();
    if (!handler) return;
    PointerEvent pe{e.pointer, e.screen, e.screen - press.last};
    deliver(engine, *handler, &PointerHandler::onPointerUp, pe);
    // onPointerUp may have destroyed the component, so the reference is tested again before the
    // raw pointer is used.
    if (press.handler && handler->isActiveAndEnabled() && takerAt(canvases, e.screen) == handler)
        deliver(engine, *handler, &PointerHandler::onPointerClick, pe);
}

} // namespace platform
