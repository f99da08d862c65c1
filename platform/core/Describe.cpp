/*
 * Calls component methods by their registered names and reads such calls from documents. A binding
 * finds its component when it is invoked, not when it is read.
 */
#include "platform/core/Describe.h"

#include "platform/core/Log.h"

namespace platform {

bool callMethod(Component& c, std::string_view method, const MethodArg& arg) {
    const auto* m = c.type().method(method);
    if (!m) return false;
    m->call(c, arg);
    return true;
}

void MethodBinding::invoke() const {
    SceneObject* o = target.get();
    if (!o) {
        Log::error("A bound call to '" + method + "' has no target object");
        return;
    }
    // The first component that fits gets the call. An empty component name fits each type that has
    // the method; otherwise the type name must match exactly, so a base type's name does not.
    // Returning at once also keeps the loop off a list that the method may have changed.
    for (const auto& c : o->components()) {
        if (c->typeName() != component && !component.empty()) continue;
        if (c->type().method(method)) {
            callMethod(*c, method, arg);
            return;
        }
    }
    Log::error("The object '" + o->name() + "' has no " + component + "." + method + " to call");
}

void FieldCodec<MethodBinding>::read(const JsonValue& j, MethodBinding& out, ReadContext& ctx) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
        ctx.error("expected {\"target\": {\"ref\": id}, \"component\": type, \"method\": name, \"arg\": value}");
        return;
    }
    out.method = j["method"].get<std::string>();
    if (auto c = j.find("component"); c != j.end() && c->is_string()) out.component = c->get<std::string>();
    if (auto t = j.find("target"); t != j.end()) FieldCodec<Ref<SceneObject>>::read(*t, out.target, ctx);
    if (auto a = j.find("arg"); a != j.end()) {
        // Integers count as numbers too, so they are tested first: 3 is kept as an int, 3.5 as a
        // float.
        if (a->is_boolean()) out.arg = a->get<bool>();
        else if (a->is_number_integer()) out.arg = a->get<int>();
        else if (a->is_number()) out.arg = a->get<float>();
        else if (a->is_string()) out.arg = a->get<std::string>();
    }
}

} // namespace platform
