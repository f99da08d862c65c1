/*
 * Chooses at compile time, by the type of a field, how a JSON value is turned into that field.
 * Containers and optionals hand their elements to the codec of the element type, so nested types
 * such as a vector of colours need no code of their own. Errors go to the ReadContext and reading
 * carries on. References to scene objects are not resolved on the spot: their codec leaves a
 * callback with the context, which writes into the field later, so the field must stay at its
 * address until then.
 */
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/DataAsset.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Maths.h"
#include "platform/core/ReadContext.h"
#include "platform/core/SceneObject.h"

namespace platform {

// How an editor value is read from a document. A value of the wrong kind is logged
// and the field keeps its default.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void read(const JsonValue& j, bool& out, ReadContext& ctx) {
        if (j.is_boolean()) out = j.get<bool>();
        else ctx.error("expected true or false");
    }
};

// Whether a document number fits a whole-number field: beyond its range the conversion would
// wrap or be undefined (a count of 1e30). A fraction within it is cut toward zero.
template <class T>
bool fitsWholeNumber(const JsonValue& j) {
    // Integers are compared in the widest type of their own signedness, so nothing wraps before
    // the check: for an 8-bit unsigned field both -1 and 300 are refused.
    if (j.is_number_unsigned()) return std::in_range<T>(j.get<std::uint64_t>());
    if (j.is_number_integer()) return std::in_range<T>(j.get<std::int64_t>());
    double value = j.get<double>();
    // The bounds lie one beyond the range and are exclusive, because the fraction is cut off
    // afterwards. For an 8-bit unsigned field -0.5 passes and becomes 0, 255.9 passes and becomes
    // 255, and 256 is refused.
    return value > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
           value < static_cast<double>(std::numeric_limits<T>::max()) + 1;
}

// bool counts as arithmetic in C++, so it is excluded here and keeps its own codec, which accepts
// no numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const JsonValue& j, T& out, ReadContext& ctx) {
        if (!j.is_number()) {
            ctx.error("expected a number");
            return;
        }
        // The range check must come before get<T>(), which converts without checking.
        // Floating-point fields skip it.
        if constexpr (std::is_integral_v<T>) {
            if (!fitsWholeNumber<T>(j)) {
                ctx.error("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                          std::to_string(std::numeric_limits<T>::max()));
                return;
            }
        }
        out = j.get<T>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(const JsonValue& j, std::string& out, ReadContext& ctx) {
        if (j.is_string()) out = j.get_ref<const std::string&>(); // into the capacity it has
        else ctx.error("expected a text");
    }
};

void readVec2(const JsonValue& j, Vec2& out, ReadContext& ctx);
void readVec3(const JsonValue& j, Vec3& out, ReadContext& ctx);
void readColor(const JsonValue& j, Color& out, ReadContext& ctx);
void readQuat(const JsonValue& j, Quat& out, ReadContext& ctx);
// clang-format off
template <> struct FieldCodec<Vec2> { static void read(const JsonValue& j, Vec2& o, ReadContext& c) { readVec2(j, o, c); } };
template <> struct FieldCodec<Vec3> { static void read(const JsonValue& j, Vec3& o, ReadContext& c) { readVec3(j, o, c); } };
template <> struct FieldCodec<Color> { static void read(const JsonValue& j, Color& o, ReadContext& c) { readColor(j, o, c); } };
template <> struct FieldCodec<Quat> { static void read(const JsonValue& j, Quat& o, ReadContext& c) { readQuat(j, o, c); } };
// clang-format on

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    // A whole number is cast directly, so an enumeration that declares no names can still be read
    // by number. Text is matched exactly against the declared names.
    static void read(const JsonValue& j, E& out, ReadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<long long>());
            return;
        }
        // FromName exists only for enumerations with declared names, so this block is compiled for
        // those alone; for others a text falls through to the general error below.
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const auto& name = j.get_ref<const std::string&>();
                // An unknown name is reported here with its text, and the return after it keeps
                // the general error from being logged as well.
                if (auto v = FromName<E>(name)) out = *v;
                else ctx.error("'" + name + "' names no member");
                return;
            }
        }
        ctx.error("expected a member name or number");
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // The list in the document replaces the former contents; a value that is not a list leaves
    // them alone.
    static void read(const JsonValue& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.error("expected a list");
            return;
        }
        out.clear();
        // Needed for more than speed: the codec of Ref<T> keeps the address of the element it
        // reads, and a reallocation while later elements are added would leave that address
        // dangling.
        out.reserve(j.size());
        for (const auto& e : j) {
            // The element is added before it is read, so a rejected one stays as a default value
            // and the later ones keep their positions from the document.
            out.emplace_back();
            FieldCodec<T>::read(e, out.back(), ctx);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void read(const JsonValue& j, std::optional<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // The inner codec may leave its output untouched, so it starts from the value already
        // held, or from T{} when there is none.
        T value = out.value_or(T{});
        FieldCodec<T>::read(j, value, ctx);
        out = value;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    // A list of another length is refused as a whole. With the right length, elements are read one
    // by one, and one that its codec rejects keeps its present value while the others are still
    // set.
    static void read(const JsonValue& j, std::array<T, N>& out, ReadContext& ctx) {
        if (!j.is_array() || j.size() != N) {
            ctx.error("expected a list of " + std::to_string(N));
            return;
        }
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::read(j[i], out[i], ctx);
    }
};

// A reference to an object of the same document: {"ref": "id"}; to a component type,
// the first component of that type on the object.
template <class T>
struct FieldCodec<Ref<T>> {
    static void read(const JsonValue& j, Ref<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            ctx.error("expected {\"ref\": id}");
            return;
        }
        const std::string& id = j["ref"].get_ref<const std::string&>();
        if constexpr (std::is_same_v<T, SceneObject>) {
            // The target may come later in the document than the reference to it, so the lookup by
            // id is deferred. The callback holds the address of the field, not a copy.
            ctx.deferReference(id, [&out](SceneObject* o) { out = o; });
        } else {
            // The component is looked up only once the object is known. If the object has none of
            // type T, the error is logged and the reference becomes empty.
            ctx.deferReference(id, [&out, &ctx](SceneObject* o) {
                T* c = o->getComponent<T>();
                if (!c) ctx.error("the object '" + o->name() + "' has no component of the field's type");
                out = c;
            });
        }
    }
};

// A read-only asset loaded by resource path ("Audio/hurt", "Unit/PigMan").
template <class T>
struct FieldCodec<std::shared_ptr<const T>> {
    static void read(const JsonValue& j, std::shared_ptr<const T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.error("expected a resource path");
            return;
        }
        const std::string& path = j.get_ref<const std::string&>();
        // A path that finds nothing leaves the field null, unlike a value of the wrong kind, which
        // keeps the former one.
        out = Assets::load<T>(path);
        if (!out) ctx.error("no resource '" + path + "'");
    }
};

// An editor data asset by resource path.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    static void read(const JsonValue& j, std::shared_ptr<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.error("expected a data asset path");
            return;
        }
        const std::string& path = j.get_ref<const std::string&>();
        // Here too a failed lookup clears the field rather than keeping its former asset.
        out = Assets::dataAsset<T>(path);
        if (!out) ctx.error("no data asset of the field's type at '" + path + "'");
    }
};

} // namespace platform
