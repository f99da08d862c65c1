/*
 * Drops listeners that have gone empty, then runs the bindings before the listeners, each under
 * its own guard; a listener added by a call first runs at the next invoke.
 */
#include "platform/ui/UiEvent.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void UiEvent::invoke(Component& source) {
    Engine& engine = Engine::current();
    std::erase_if(listeners_, [](const Callback<>& l) { return !l; });
    // Copies: a call may add listeners or bindings.
    auto bindingsNow = bindings;
    auto listenersNow = listeners_;
    for (const MethodBinding& b : bindingsNow) engine.guard(source, [&b] { b.invoke(); });
    for (const Callback<>& l : listenersNow) engine.guard(source, [&l] { l(); });
}

} // namespace platform
