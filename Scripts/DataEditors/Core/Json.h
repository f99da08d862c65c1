#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataEditors/Core/DataError.h"
#include "DataEditors/Core/JsonConditionalContractResolver.h"
#include "DataEditors/Core/JsonMember.h"
#include "DataEditors/Core/NumberText.h"
#include "DataEditors/Core/StringEnumConverter.h"
#include "platform/core/Log.h"

// A JSON tree with the members in file order.
using JsonTree = nlohmann::ordered_json;

// A text or tree that the target type cannot take; Path says where ("Units[2].FuncValue").
class JsonReadError : public DataError {
public:
    JsonReadError(std::string path, std::string problem);
    const std::string& Path() const { return path; }
    // The same problem seen from the owner of `step` (a member name or "[index]").
    JsonReadError Within(std::string_view step) const;

private:
    std::string path;
    std::string problem;
};

struct JsonSettings {
    bool EnumsAsNames = false;                               // the string enumeration converter
    bool IgnoreNulls = false;                                // null members are not written
    std::optional<JsonConditionalContractResolver> Resolver; // none: every member
};

// The serializer settings the game shares, and reading and writing with them. Reading always
// skips members that are missing or null (the field keeps its constructor value), ignores
// members the type does not declare, and reads enumerations with StringEnumConverter.
class Json {
public:
    static const JsonSettings Setting;
    static constexpr JsonSettings InitSetting() {
        JsonSettings settings;
        settings.EnumsAsNames = true;
        settings.IgnoreNulls = true;
        return settings;
    }

    template <class T>
    static T Get(std::string_view json) {
        T value{};
        Read(Parse(json), value);
        return value;
    }

    static JsonTree Parse(std::string_view json);

    template <class T>
    static void Read(const JsonTree& token, T& out);

    template <class T>
    static JsonTree ToTree(const T& value, const JsonSettings& settings);

    template <class T>
    static std::string GetJson(const T& value) {
        return GetJson(value, Setting);
    }
    // With the serializer's defaults (enumerations as numbers, nulls written) and the member filter.
    template <class T>
    static std::string GetJson(const T& value, JsonCondition conditon) {
        JsonSettings settings;
        settings.Resolver.emplace(conditon, false);
        return GetJson(value, settings);
    }
    template <class T>
    static std::string GetJson(const T& value, const JsonSettings& settings) {
        return Dump(ToTree(value, settings));
    }
    template <class T>
    static void Log(const T& value) {
        platform::Log::message(GetJson(value));
    }

    // Indented text; bytes that are not UTF-8 are replaced rather than failing the write.
    static std::string Dump(const JsonTree& tree);

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsTextMap : std::false_type {};
    template <class T>
    struct IsTextMap<nlohmann::ordered_map<std::string, T>> : std::true_type {};

    static void Require(bool ok, const char* expected, const JsonTree& token);
};

// Constant-initialised, so it is ready before any other static is made.
inline constexpr JsonSettings Json::Setting = Json::InitSetting();

template <class T>
void Json::Read(const JsonTree& token, T& out) {
    if constexpr (NamedEnum<T>) {
        out = StringEnumConverter::Read<T>(token);
    } else if constexpr (std::is_same_v<T, bool>) {
        Require(token.is_boolean(), "true or false", token);
        out = token.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        Require(token.is_number(), "a number", token);
        out = static_cast<float>(token.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A number given for a text keeps its digits ("FuncValue": 10 reads as "10").
        Require(token.is_string() || token.is_number(), "text", token);
        out = token.is_string() ? token.get<std::string>() : token.dump();
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value{};
        Read(token, value);
        out = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        Require(token.is_array(), "a list", token);
        T list;
        list.reserve(token.size());
        for (std::size_t i = 0; i < token.size(); ++i) {
            typename T::value_type element{};
            try {
                Read(token[i], element);
            } catch (const JsonReadError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else {
        static_assert(JsonRecord<T>, "a table type lists its JsonMembers()");
        Require(token.is_object(), "an object", token);
        std::apply(
            [&](const auto&... members) {
                auto readMember = [&](const auto& m) {
                    auto found = token.find(m.Name);
                    if (found == token.end() || found->is_null()) return;
                    try {
                        Read(*found, out.*m.Pointer);
                    } catch (const JsonReadError& e) {
                        throw e.Within(m.Name);
                    }
                };
                (readMember(members), ...);
            },
            T::JsonMembers());
    }
}

template <class T>
JsonTree Json::ToTree(const T& value, const JsonSettings& settings) {
    if constexpr (NamedEnum<T>) {
        return settings.EnumsAsNames ? StringEnumConverter::Write(value) : JsonTree(static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return NumberText::Widen(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        return value ? ToTree(*value, settings) : JsonTree(nullptr);
    } else if constexpr (IsTextMap<T>::value) {
        JsonTree map = JsonTree::object();
        for (const auto& [key, element] : value) map[key] = ToTree(element, settings);
        return map;
    } else if constexpr (IsVector<T>::value) {
        JsonTree list = JsonTree::array();
        for (const auto& element : value) list.push_back(ToTree(element, settings));
        return list;
    } else {
        static_assert(JsonRecord<T>, "a table type lists its JsonMembers()");
        JsonTree object = JsonTree::object();
        std::apply(
            [&](const auto&... members) {
                auto writeMember = [&](const auto& m) {
                    if (settings.Resolver && !settings.Resolver->Keeps(m.Condition)) return;
                    JsonTree field = ToTree(value.*m.Pointer, settings);
                    if (field.is_null() && settings.IgnoreNulls) return;
                    object[std::string(m.Name)] = std::move(field);
                };
                (writeMember(members), ...);
            },
            T::JsonMembers());
        return object;
    }
}
