#include "DataEditors/Core/FormulaEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include <duktape.h>

#include "DataEditors/Core/NumberText.h"
#include "platform/core/Log.h"

namespace {

// A formula that allocates without bound fails with an out-of-memory error instead of taking
// the process's memory with it.
struct MemoryBudget {
    std::size_t limit = FormulaEvaluator::kDefaultMemoryLimit;
    std::size_t used = 0;
    // An allocation was refused since the last evaluation began.
    bool refused = false;
} budget;

void* refuse() {
    budget.refused = true;
    return nullptr;
}

// Each block carries its size in front, so the budget can follow frees and reallocations.
// Blocks come from operator new, as the rest of the program's memory does, so that whatever
// watches the program's allocations sees the engine's too.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::size_t& sizeOf(void* block) { return *static_cast<std::size_t*>(block); }

void* budgetAlloc(void*, duk_size_t size) {
    if (budget.used > budget.limit || size > budget.limit - budget.used) return refuse();
    void* block = ::operator new(kHeader + size, std::nothrow);
    if (!block) return refuse();
    sizeOf(block) = size;
    budget.used += size;
    return static_cast<unsigned char*>(block) + kHeader;
}

void budgetFree(void*, void* ptr) {
    if (!ptr) return;
    void* block = static_cast<unsigned char*>(ptr) - kHeader;
    budget.used -= sizeOf(block);
    ::operator delete(block);
}

void* budgetRealloc(void* udata, void* ptr, duk_size_t size) {
    if (!ptr) return budgetAlloc(udata, size);
    if (size == 0) {
        budgetFree(udata, ptr);
        return nullptr;
    }
    void* block = static_cast<unsigned char*>(ptr) - kHeader;
    const std::size_t old = sizeOf(block);
    if (size > old && (budget.used > budget.limit || size - old > budget.limit - budget.used)) return refuse();
    void* moved = ::operator new(kHeader + size, std::nothrow);
    if (!moved) return refuse();
    std::memcpy(static_cast<unsigned char*>(moved) + kHeader, ptr, std::min(old, static_cast<std::size_t>(size)));
    ::operator delete(block);
    sizeOf(moved) = size;
    budget.used = budget.used - old + size;
    return static_cast<unsigned char*>(moved) + kHeader;
}

// Raised by the engine's fatal handler, which must not return: the default one aborts.
class EngineFatal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void onFatal(void*, const char* message) {
    throw EngineFatal(std::string("formula engine: ") + (message ? message : "fatal error"));
}

// Saturates instead of overflowing: the nearest 32-bit integer, INT32_MIN for NaN.
std::int32_t toInt32(float value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) return Limits::min();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    return static_cast<std::int32_t>(value);
}

float argument(duk_context* ctx, duk_idx_t index) { return static_cast<float>(duk_to_number(ctx, index)); }

duk_ret_t pushFloat(duk_context* ctx, float value) {
    duk_push_number(ctx, value);
    return 1;
}

duk_ret_t hostFloor(duk_context* ctx) {
    duk_push_int(ctx, toInt32(std::floor(argument(ctx, 0))));
    return 1;
}
duk_ret_t hostCeil(duk_context* ctx) {
    duk_push_int(ctx, toInt32(std::ceil(argument(ctx, 0))));
    return 1;
}
duk_ret_t hostAbs(duk_context* ctx) { return pushFloat(ctx, std::fabs(argument(ctx, 0))); }
duk_ret_t hostPow(duk_context* ctx) { return pushFloat(ctx, std::pow(argument(ctx, 0), argument(ctx, 1))); }
duk_ret_t hostSqrt(duk_context* ctx) { return pushFloat(ctx, std::sqrt(argument(ctx, 0))); }
duk_ret_t hostSin(duk_context* ctx) { return pushFloat(ctx, std::sin(argument(ctx, 0))); }
duk_ret_t hostCos(duk_context* ctx) { return pushFloat(ctx, std::cos(argument(ctx, 0))); }
duk_ret_t hostTan(duk_context* ctx) { return pushFloat(ctx, std::tan(argument(ctx, 0))); }
duk_ret_t hostMax(duk_context* ctx) { return pushFloat(ctx, std::fmax(argument(ctx, 0), argument(ctx, 1))); }
duk_ret_t hostMin(duk_context* ctx) { return pushFloat(ctx, std::fmin(argument(ctx, 0), argument(ctx, 1))); }

struct HostFunction {
    const char* name;
    duk_c_function function;
    duk_idx_t arguments;
};

constexpr HostFunction kHostFunctions[] = {
    {"Floor", hostFloor, 1}, {"Ceil", hostCeil, 1}, {"Abs", hostAbs, 1}, {"Pow", hostPow, 2}, {"Sqrt", hostSqrt, 1},
    {"Sin", hostSin, 1},     {"Cos", hostCos, 1},   {"Tan", hostTan, 1}, {"Max", hostMax, 2}, {"Min", hostMin, 2},
};

duk_ret_t registerHostFunctions(duk_context* ctx, void*) {
    for (const auto& host : kHostFunctions) {
        duk_push_c_function(ctx, host.function, host.arguments);
        duk_put_global_string(ctx, host.name);
    }
    return 0;
}

// Reads the global x, turning anything but a number into the engine's own text for it; runs
// protected, since a script may have given x a getter or a throwing toString.
duk_ret_t readResult(duk_context* ctx, void*) {
    duk_get_global_string(ctx, "x");
    if (!duk_is_number(ctx, -1)) duk_to_string(ctx, -1);
    return 1;
}

// Scripts compiled once and run again whenever their text comes again. Running the compiled
// eval code on the global object is what evaluating the text does, only without compiling it
// anew (which is most of an evaluation's time and all of its allocations). The compiled
// scripts are held in the engine's stash, so a fresh engine starts without them; their number
// and the budget they may take are bounded, and when either is reached they are all let go.
class CompiledScripts {
public:
    // For a fresh engine.
    void clear() { known_.clear(); }

    // Pushes the script compiled, or on failure the error.
    bool push(duk_context* ctx, std::string_view script) {
        if (auto it = known_.find(script); it != known_.end()) {
            duk_push_heapptr(ctx, it->second);
            return true;
        }
        if (duk_pcompile_lstring(ctx, DUK_COMPILE_EVAL, script.data(), script.size()) != DUK_EXEC_SUCCESS)
            return false;
        if (known_.size() >= kMaxScripts || budget.used > budget.limit / kBudgetShare) forget(ctx);
        // Kept only when the engine has room for it; otherwise it runs just this once.
        duk_dup_top(ctx);
        if (duk_safe_call(ctx, keep, nullptr, 1, 1) == DUK_EXEC_SUCCESS)
            known_.emplace(script, duk_get_heapptr(ctx, -2));
        duk_pop(ctx);
        return true;
    }

private:
    static constexpr std::size_t kMaxScripts = 1024;
    // At most this share of the budget is kept for compiled scripts.
    static constexpr std::size_t kBudgetShare = 8;
    static constexpr const char* kStashKey = "formulas";

    // Adds the function given to the stash's list.
    static duk_ret_t keep(duk_context* ctx, void*) {
        duk_push_global_stash(ctx);
        if (!duk_get_prop_string(ctx, -1, kStashKey)) {
            duk_pop(ctx);
            duk_push_array(ctx);
            duk_dup_top(ctx);
            duk_put_prop_string(ctx, -3, kStashKey);
        }
        const auto end = static_cast<duk_uarridx_t>(duk_get_length(ctx, -1));
        duk_dup(ctx, 0);
        duk_put_prop_index(ctx, -2, end);
        return 0;
    }
    static duk_ret_t dropAll(duk_context* ctx, void*) {
        duk_push_global_stash(ctx);
        duk_del_prop_string(ctx, -1, kStashKey);
        return 0;
    }
    void forget(duk_context* ctx) {
        known_.clear();
        duk_safe_call(ctx, dropAll, nullptr, 0, 1);
        duk_pop(ctx);
    }

    std::map<std::string, void*, std::less<>> known_;
} scripts;

duk_context* engine = nullptr;

// The shared engine, made on first use with the host functions registered.
duk_context* Engine() {
    if (engine) return engine;
    budget.used = 0;
    scripts.clear();
    engine = duk_create_heap(budgetAlloc, budgetRealloc, budgetFree, nullptr, onFatal);
    if (!engine) throw EngineFatal("formula engine: cannot be made");
    if (duk_safe_call(engine, registerHostFunctions, nullptr, 0, 1) != DUK_EXEC_SUCCESS) {
        engine = nullptr;
        throw EngineFatal("formula engine: host functions cannot be registered");
    }
    duk_pop(engine);
    return engine;
}

void takeText(duk_context* ctx, std::string& text) {
    text.clear();
    if (duk_is_number(ctx, -1)) {
        NumberText::Append(text, static_cast<double>(duk_get_number(ctx, -1)));
    } else {
        duk_size_t length = 0;
        const char* chars = duk_get_lstring(ctx, -1, &length);
        text.assign(chars ? chars : "", length);
    }
    duk_set_top(ctx, 0);
}

// Runs a script and reads x: true with the result as text, or false with the error's text.
bool evaluate(duk_context* ctx, std::string_view script, std::string& text) {
    bool ran = scripts.push(ctx, script);
    if (ran) {
        duk_push_global_object(ctx); // this, as for eval code
        ran = duk_pcall_method(ctx, 0) == DUK_EXEC_SUCCESS;
    }
    if (ran) {
        duk_pop(ctx);
        ran = duk_safe_call(ctx, readResult, nullptr, 0, 1) == DUK_EXEC_SUCCESS;
    }
    if (!ran) duk_safe_to_string(ctx, -1);
    takeText(ctx, text);
    return ran;
}

// Gives the level and x their own values again, through the same writes and read as every
// formula, so it fails only when a formula has broken them (a throwing getter on x, say).
constexpr std::string_view kProbe = "const lv = lv;\r\nvar x = x";

// After a failed evaluation: whether later formulas can still run on this heap. One that ran
// out of memory may hold it in globals for good.
bool stillEvaluates(duk_context* ctx) {
    std::string ignored;
    return !budget.refused && evaluate(ctx, kProbe, ignored);
}

// Frees the heap; the next evaluation makes a new one.
void replaceEngine() {
    duk_context* old = engine;
    engine = nullptr;
    try {
        duk_destroy_heap(old);
    } catch (const EngineFatal&) {
        // Left behind half freed, like a heap after any fatal error.
    }
    platform::Log::error("formula engine: a failed formula left the engine unable to evaluate (out of memory, or "
                         "its globals broken); a fresh one takes its place, without the globals of earlier formulas");
}

// The script's result as text; false when it failed, logged when asked.
bool Run(std::string_view script, std::string_view formula, bool logFailure, std::string& text) {
    bool unusable = false;
    text.clear();
    try {
        duk_context* ctx = Engine();
        budget.refused = false;
        if (evaluate(ctx, script, text)) return true;
        unusable = !stillEvaluates(ctx);
    } catch (const EngineFatal& e) {
        // A fatal error leaves the engine in no state to use or to free: it is left behind and
        // the next evaluation makes a new one.
        engine = nullptr;
        if (text.empty()) text = e.what();
    }
    if (logFailure) platform::Log::exception(text + " (formula: " + std::string(formula) + ")");
    if (unusable) replaceEngine();
    return false;
}

std::optional<std::string> Run(std::string_view script, std::string_view formula, bool logFailure) {
    std::string text;
    if (!Run(script, formula, logFailure, text)) return std::nullopt;
    return text;
}

std::string constant(std::string_view key, float value) {
    return "const " + std::string(key) + " = " + NumberText::Shortest(value) + ";\r\n";
}

// The script of a formula at one level, in storage kept from call to call.
std::string_view levelScript(std::string_view str, std::string_view key, float value) {
    static std::string script;
    script.assign("const ").append(key).append(" = ");
    NumberText::Append(script, value);
    script.append(";\r\nvar x = ").append(str);
    return script;
}

} // namespace

std::optional<std::string> FormulaEvaluator::Parse(std::string_view str, std::string_view key, float value) {
    return Run(levelScript(str, key, value), str, true);
}

std::optional<std::string> FormulaEvaluator::Parse(std::string_view str) {
    return Run(" var x = " + std::string(str), str, false);
}

std::optional<std::string> FormulaEvaluator::Parse(std::string_view str,
                                                   const std::map<std::string, std::string>& param) {
    std::string script;
    for (const auto& [key, value] : param) script += "var " + key + "=" + value + " ";
    return Run(script + " var x = " + std::string(str), str, false);
}

std::optional<std::string> FormulaEvaluator::Parse(std::string_view str, std::string_view key0, float value0,
                                                   std::string_view key1, float value1) {
    return Run(constant(key0, value0) + constant(key1, value1) + "var x = " + std::string(str), str, false);
}

std::optional<std::string> FormulaEvaluator::Parse(std::string_view str, std::string_view param) {
    return Run(std::string(param) + " var x = " + std::string(str), str, true);
}

void FormulaEvaluator::SetMemoryLimit(std::size_t bytes) { budget.limit = bytes; }

float FormulaEvaluator::ParseFloat(std::string_view str, std::string_view key, float value) {
    static std::string text; // kept from call to call: a steady game evaluates without allocating
    const bool ran = Run(levelScript(str, key, value), str, true, text);
    if (auto number = ran ? NumberText::ReadFloat(text) : std::nullopt) return *number;
    std::string problem = ran ? "gives \"" + text + "\", not a number" : "fails";
    throw FormulaError("formula \"" + std::string(str) + "\" " + problem + " at " + std::string(key) + " = " +
                       NumberText::Shortest(value));
}
