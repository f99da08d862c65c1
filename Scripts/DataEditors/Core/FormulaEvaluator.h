#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "DataEditors/Core/DataError.h"

// A formula that gives no number where one is needed.
class FormulaError : public DataError {
public:
    using DataError::DataError;
};

// Evaluates the tables' formulas: JavaScript expressions over a level variable, on one
// script engine shared by the whole process (its globals persist between evaluations). The
// host functions Floor, Ceil, Abs, Pow, Sqrt, Sin, Cos, Tan, Max and Min work in single
// precision. Results come back as text; a failed evaluation yields nothing and leaves the
// engine usable: when it ran out of memory, or broke what every formula writes and reads (the
// level and x), the engine is replaced by a fresh one, with one log line. Main thread only.
class FormulaEvaluator {
public:
    // Runs "const {key} = {value};\r\nvar x = {str}"; a failure is logged at exception level.
    static std::optional<std::string> Parse(std::string_view str, std::string_view key, float value);
    // Runs " var x = " + str; fails silently.
    static std::optional<std::string> Parse(std::string_view str);
    // Runs "var k=v " for every pair, then " var x = " + str; fails silently. Each value must
    // end its own statement (for example with ";").
    static std::optional<std::string> Parse(std::string_view str, const std::map<std::string, std::string>& param);
    // Two constants, then x; fails silently.
    static std::optional<std::string> Parse(std::string_view str, std::string_view key0, float value0,
                                            std::string_view key1, float value1);
    // Runs param + " var x = " + str; a failure is logged at exception level.
    static std::optional<std::string> Parse(std::string_view str, std::string_view param);

    // The engine's memory budget unless set otherwise (the fuzzer runs formulas under less).
    // The tables' formulas need a small part of it; a formula that fills it (a growing global)
    // gets there in a fraction of a second, where a larger budget would stall loading for
    // seconds before the engine is replaced.
    static constexpr std::size_t kDefaultMemoryLimit = 2u << 20;
    static void SetMemoryLimit(std::size_t bytes);

    // Parse(str, key, value) read as a single-precision number; raises FormulaError when the
    // formula fails or its result is not a number.
    static float ParseFloat(std::string_view str, std::string_view key, float value);
};
