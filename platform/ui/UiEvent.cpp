#include "platform/ui/UiEvent.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void UiEvent::addListener(std::function<void()> listener, Component* owner) {
    listeners_.push_back({std::move(listener), owner});
}

void UiEvent::invoke(Component& source) {
    Engine& engine = Engine::current();
    std::erase_if(listeners_, [](const Listener& l) { return l.owner.wasSet() && !l.owner; });
    // Copies: a call may add listeners or bindings.
    auto bindingsNow = bindings;
    auto listenersNow = listeners_;
    for (const MethodBinding& b : bindingsNow) engine.guard(source, [&b] { b.invoke(); });
    for (const Listener& l : listenersNow)
        if (!l.owner.wasSet() || l.owner) engine.guard(source, [&l] { l.call(); });
}

} // namespace platform
