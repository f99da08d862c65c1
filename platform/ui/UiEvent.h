#pragma once
#include <functional>
#include <vector>

#include "platform/core/Describe.h"

namespace platform {

// What a control calls when something happens to it: the calls set up in its document, then
// the listeners added in code. A listener added with an owner is dropped once the owner is
// destroyed. Each call's exception is logged and the others still run.
class UiEvent {
public:
    std::vector<MethodBinding> bindings;

    void addListener(std::function<void()> listener, Component* owner = nullptr);
    // `source` is the control, named in the log when a call fails.
    void invoke(Component& source);

private:
    struct Listener {
        std::function<void()> call;
        Ref<Component> owner;
    };
    std::vector<Listener> listeners_;
};

// In documents: a list of bound calls.
template <>
struct FieldCodec<UiEvent> {
    static void read(const JsonValue& j, UiEvent& out, ReadContext& ctx) {
        FieldCodec<std::vector<MethodBinding>>::read(j, out.bindings, ctx);
    }
};

} // namespace platform
