#pragma once
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Describe.h"

namespace platform {

// What a control calls when something happens to it: the calls set up in its document, then
// the listeners added in code. A listener whose thing is destroyed is dropped. Each call's
// exception is logged and the others still run.
class UiEvent {
public:
    std::vector<MethodBinding> bindings;

    void addListener(Callback<> listener) { listeners_.push_back(std::move(listener)); }
    // `source` is the control, named in the log when a call fails.
    void invoke(Component& source);

private:
    std::vector<Callback<>> listeners_;
};

// In documents: a list of bound calls.
template <>
struct FieldCodec<UiEvent> {
    static void read(const JsonValue& j, UiEvent& out, ReadContext& ctx) {
        FieldCodec<std::vector<MethodBinding>>::read(j, out.bindings, ctx);
    }
};

} // namespace platform
