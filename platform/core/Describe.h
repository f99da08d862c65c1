#pragma once
#include <string>
#include <type_traits>

#include "platform/core/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Builder of a type's editor fields and named methods; a type declares
//   static void describe(platform::ComponentDescribe<MyType>& d);
// and lists them once: d.field("speed", &MyType::speed).method("Fire", &MyType::Fire);
// A component's reference or asset that its hooks cannot do without is listed with required():
// a document that leaves it unset gets one error line and the component stays off.
template <class T, class Base>
class Describe {
public:
    explicit Describe(TypeInfoT<Base>& info) : info_(info) {}

    template <class M, class C>
    Describe& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        info_.fields.push_back({std::move(name),
                                [member](Base& b, const JsonValue& j, ReadContext& ctx) {
                                    FieldCodec<M>::read(j, static_cast<T&>(b).*member, ctx);
                                },
                                nullptr});
        return *this;
    }

    template <class M, class C>
    Describe& required(std::string name, M C::*member) {
        static_assert(std::is_same_v<Base, Component>, "documents check the required fields of components");
        field(std::move(name), member);
        info_.fields.back().isSet = [member](const Base& b) { return isSet(static_cast<const T&>(b).*member); };
        return *this;
    }

    template <class C>
    Describe& method(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({std::move(name), [fn](Base& b, const MethodArg&) { (static_cast<T&>(b).*fn)(); }});
        return *this;
    }

    template <class C, class A>
    Describe& method(std::string name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back(
            {std::move(name), [fn](Base& b, const MethodArg& arg) { (static_cast<T&>(b).*fn)(argumentAs<Arg>(arg)); }});
        return *this;
    }

private:
    template <class R>
    static bool isSet(const Ref<R>& ref) {
        return bool(ref);
    }
    template <class A>
    static bool isSet(const std::shared_ptr<A>& asset) {
        return asset != nullptr;
    }
    template <class Arg>
    static Arg argumentAs(const MethodArg& arg) {
        if (const Arg* v = std::get_if<Arg>(&arg)) return *v;
        if constexpr (std::is_arithmetic_v<Arg>) {
            if (const int* i = std::get_if<int>(&arg)) return static_cast<Arg>(*i);
            if (const float* f = std::get_if<float>(&arg)) return static_cast<Arg>(*f);
        }
        return Arg{};
    }
    TypeInfoT<Base>& info_;
};

template <class T>
using ComponentDescribe = Describe<T, Component>;
template <class T>
using DataAssetDescribe = Describe<T, DataAsset>;

// A call set up in a document, such as a button's press listener:
// {"target": {"ref": "stick"}, "component": "JoyStick", "method": "OnPointDown", "arg": 0}.
struct MethodBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string method;
    MethodArg arg;
    // Calls the method; a missing target, component or method is logged.
    void invoke() const;
};
template <>
struct FieldCodec<MethodBinding> {
    static void read(const JsonValue& j, MethodBinding& out, ReadContext& ctx);
};

// Calls a registered method of a component by name; false when the type has no such method.
bool callMethod(Component& c, std::string_view method, const MethodArg& arg = {});

template <class T>
T* SceneObject::addComponent() {
    return static_cast<T*>(addComponent(ComponentType::of<T>()));
}

} // namespace platform
