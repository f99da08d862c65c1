#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/JsonValue.h"

namespace platform {

class ReadContext;
class DataAsset;

// Argument of a method called by name (timed calls, UI event bindings).
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

// What the engine knows of a component or data-asset type: its name, how to make one,
// its editor fields and its methods callable by name. Declared once per type.
template <class Base>
struct TypeInfoT {
    struct Field {
        std::string name;
        std::function<void(Base&, const JsonValue&, ReadContext&)> read;
        // Only for a field that a document must set: whether it is set.
        std::function<bool(const Base&)> isSet;
    };
    struct Method {
        std::string name;
        std::function<void(Base&, const MethodArg&)> call;
    };

    std::string name;
    std::function<std::unique_ptr<Base>()> create; // empty for abstract types
    std::vector<Field> fields;
    std::vector<Method> methods;
    uint32_t steps = 0;
    uint32_t contactHooks = 0;
    // Components of a lower step order take each step before those of a higher one.
    int stepOrder = 0;

    const Field* field(std::string_view n) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    bool hasRequiredFields() const {
        for (const auto& f : fields)
            if (f.isSet) return true;
        return false;
    }
    const Method* method(std::string_view n) const {
        for (const auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }

    template <class T>
    static TypeInfoT& of();
};

template <class T, class Base>
class Describe;

template <class T>
constexpr uint32_t stepsOf() {
    uint32_t s = 0;
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (!std::is_same_v<decltype(&T::onFixedStep), void (Component::*)()>) s |= kStepFixed;
        if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) s |= kStepFrame;
        if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), void (Component::*)()>) s |= kStepAfterFrame;
    }
    return s;
}

template <class T>
constexpr uint32_t contactHooksOf() {
    uint32_t h = 0;
    if constexpr (std::is_base_of_v<Component, T>) {
        using Trigger = void (Component::*)(Collider2D&);
        using Collision = void (Component::*)(const Collision2D&);
        if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), Trigger>) h |= kTriggerEnterHook;
        if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), Trigger>) h |= kTriggerStayHook;
        if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), Trigger>) h |= kTriggerExitHook;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), Collision>) h |= kCollisionEnterHook;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionStay), Collision>) h |= kCollisionStayHook;
        if constexpr (!std::is_same_v<decltype(&T::onCollisionExit), Collision>) h |= kCollisionExitHook;
    }
    return h;
}

template <class Base>
template <class T>
TypeInfoT<Base>& TypeInfoT<Base>::of() {
    static TypeInfoT info = [] {
        TypeInfoT t;
        t.name = typeid(T).name();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.create = [] { return std::unique_ptr<Base>(new T()); };
        t.steps = stepsOf<T>();
        t.contactHooks = contactHooksOf<T>();
        if constexpr (requires { T::kStepOrder; }) t.stepOrder = T::kStepOrder;
        if constexpr (requires(Describe<T, Base> & d) { T::describe(d); }) {
            Describe<T, Base> d(t);
            T::describe(d);
        }
        return t;
    }();
    return info;
}

// Type names to types, for documents and data-asset files. Filled once at program start by the
// explicit lists (registerEngineTypes, registerGameTypes); a test adds its own probe types.
template <class Base>
class TypeRegistryT {
public:
    // Adding a type again under its name changes nothing; a name taken by another type is a
    // programming error.
    template <class T>
    static void add(std::string name) {
        auto& info = TypeInfoT<Base>::template of<T>();
        auto& t = table();
        if (auto it = t.find(name); it != t.end()) {
            if (it->second != &info) throw std::logic_error("the type name '" + name + "' is taken");
            return;
        }
        info.name = name;
        t.emplace(std::move(name), &info);
    }
    static const TypeInfoT<Base>* find(std::string_view name) {
        auto& t = table();
        auto it = t.find(name);
        return it == t.end() ? nullptr : it->second;
    }

private:
    static std::map<std::string, TypeInfoT<Base>*, std::less<>>& table() {
        static std::map<std::string, TypeInfoT<Base>*, std::less<>> t;
        return t;
    }
};
using ComponentRegistry = TypeRegistryT<Component>;
using DataAssetType = TypeInfoT<DataAsset>;
using DataAssetRegistry = TypeRegistryT<DataAsset>;

} // namespace platform
