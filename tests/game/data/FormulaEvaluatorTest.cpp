/*
 * Evaluates script formulas through static functions and checks the text, number or failure that
 * comes back. The engine behind them is shared and keeps its globals between calls, so a name, a
 * memory limit or a damaged state left by one evaluation reaches the next. The tests therefore
 * follow most failures with a simple formula that must still work, and count log lines to tell the
 * quiet overloads from the reporting ones. Several mark the engine with a global to see whether it
 * was kept or replaced.
 */
#include <cmath>
#include <cstdlib>
#include <locale>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "platform/core/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// A failed evaluation becomes "<nothing>", which keeps it apart from a formula whose result is
// text such as "undefined" or "null".
std::string at(std::string_view formula, float lv) {
    return FormulaEvaluator::Parse(formula, "lv", lv).value_or("<nothing>");
}

TEST(FormulaEvaluator, EachEvaluationSeesItsOwnLevel) {
    // The level is declared with const again on every run.
    EXPECT_EQ(at("10 + lv * 2", 1), "12");
    EXPECT_EQ(at("10 + lv * 2", 2), "14");
    // A formula can assign to its level: the result is 7 although 3 was passed in.
    EXPECT_EQ(at("lv = 7, lv", 3), "7");
}

// The host functions return floats, which then widen to the engine's doubles. Max(0.8, 2.5 - 0.2)
// therefore comes back as 2.299999952316284, the float nearest to 2.3, and not as "2.3".
TEST(FormulaEvaluator, HostFunctionsWorkInSinglePrecision) {
    struct Case {
        const char* formula;
        float lv;
        const char* expected;
    };
    const Case cases[] = {
        {"Floor(2.7)", 1, "2"},
        {"Ceil(2.1)", 1, "3"},
        {"Floor(-2.5)", 1, "-3"},
        {"Max(lv, 3)", 5, "5"},
        {"Min(lv, 3)", 5, "3"},
        {"Abs(-2.5)", 1, "2.5"},
        {"Pow(2, lv)", 10, "1024"},
        {"Sqrt(2)", 1, "1.4142135381698608"}, // sqrt(2) narrowed to a float
        {"Sin(0) + Cos(0) + Tan(0)", 1, "1"},
        {"Max(0.8, 2.5 - lv * 0.2)", 1, "2.299999952316284"},
        // Out of the 32-bit range the integer functions saturate instead of overflowing.
        {"Floor(1e20)", 1, "2147483647"},
        {"Ceil(-1e20)", 1, "-2147483648"},
        {"Floor(0/0)", 1, "-2147483648"},
        {"Sqrt()", 1, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.formula, c.lv), c.expected) << c.formula;
}

TEST(FormulaEvaluator, ResultsComeBackAsText) {
    struct Case {
        const char* formula;
        const char* expected;
    };
    // No host function takes part here, so arithmetic stays in double precision and 0.1 + 0.2
    // shows its usual rounding.
    const Case cases[] = {
        {"0.1 + 0.2", "0.30000000000000004"},
        {"2.5", "2.5"},
        {"-0.5", "-0.5"},
        {"'abc'", "abc"},
        {"true", "true"},
        {"undefined", "undefined"},
        {"null", "null"},
        {"1/0", "Infinity"},
        {"-1/0", "-Infinity"},
        {"0/0", "NaN"},
        {"({})", "[object Object]"},
        // Plain decimal digits, never an exponent, where the engine's own text would have one.
        {"2e6", "2000000"},
        {"1e-7", "0.0000001"},
        {"-1e21", "-1000000000000000000000"},
        {"1e20", "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.formula, 1), c.expected) << c.formula;
}

// The extremes of a double: the smallest positive value and the largest magnitude. Comparing the
// values read back by strtod proves that no digit that matters was lost, without spelling out
// hundreds of them.
TEST(FormulaEvaluator, TheLongestNumbersComeBackWholeInPlainDigits) {
    for (const char* formula : {"5e-324", "-1.7976931348623157e308"}) {
        std::string text = at(formula, 1);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(formula, nullptr)) << text;
    }
}

TEST(FormulaEvaluator, LevelIsWrittenInShortestFormIndependentOfTheLocale) {
    // Under this locale a stream would write 0.5 as "0,5" and 1234567 as "1,234,567". In a script
    // the comma is an operator or a separator, so such a level would change the formula's meaning
    // or break it.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet. The global locale belongs to the whole process, so
    // the saved one has to be put back at the end.
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(at("lv", 0.5f), "0.5");
    EXPECT_EQ(at("lv * 2", 1234567.0f), "2469134");
    EXPECT_EQ(at("lv", 0.1f), "0.1");
    EXPECT_EQ(at("typeof lv", std::nanf("")), "number");
    EXPECT_EQ(at("lv", INFINITY), "Infinity");
    std::locale::global(saved);
}

// Four kinds of failure: a syntax error, an unknown name, endless recursion and an empty formula.
// Each gives no value and one exception line, and the next formula runs normally.
TEST(FormulaEvaluator, FailureIsLoggedAndTheEngineStaysUsable) {
    for (const char* broken : {"10 +", "noSuchName * 2", "(function f() { return 1 + f(); })()", ""}) {
        LogCapture log;
        EXPECT_FALSE(FormulaEvaluator::Parse(broken, "lv", 1)) << broken;
        EXPECT_EQ(log.count(LogLevel::Exception), 1u) << broken;
        EXPECT_EQ(at("lv + 1", 1), "2");
    }
}

// Nesting this deep must end as an ordinary failure with one line per formula, not exhaust the
// native stack.
TEST(FormulaEvaluator, DeeplyNestedFormulaFailsCleanly) {
    LogCapture log;
    EXPECT_FALSE(FormulaEvaluator::Parse(std::string(9000, '(') + "1" + std::string(9000, ')'), "lv", 1));
    EXPECT_FALSE(FormulaEvaluator::Parse(std::string(9000, '[') + std::string(9000, ']'), "lv", 1));
    EXPECT_EQ(log.count(LogLevel::Exception), 2u);
    EXPECT_EQ(at("lv", 4), "4");
}

TEST(FormulaEvaluator, RunawayAllocationFailsInsteadOfTakingAllMemory) {
    LogCapture log;
    EXPECT_FALSE(FormulaEvaluator::Parse("'x'.repeat(1e9).length", "lv", 1));
    EXPECT_EQ(log.count(LogLevel::Exception), 1u);
    EXPECT_EQ(at("lv * 3", 2), "6");
}

// The budget is a few megabytes: a formula that fills it (a global growing without end) fails
// at once instead of stalling loading; a quarter of a megabyte is no trouble.
TEST(FormulaEvaluator, AFormulaTakingMegabytesRunsOutOfMemory) {
    // 4 << 20 asks for 4194304 characters and must fail, while 1 << 18 is 262144 and fits.
    LogCapture log;
    EXPECT_FALSE(FormulaEvaluator::Parse("'x'.repeat(4 << 20).length", "lv", 1));
    EXPECT_EQ(at("'x'.repeat(1 << 18).length", 1), "262144");
    EXPECT_EQ(at("lv * 3", 2), "6");
}

// In the first two cases the poisoning formula itself fails. In the third it succeeds, and the
// damage shows only when the next formula needs the level: that one is lost, and the one after it
// runs in a new engine.
TEST(FormulaEvaluator, AFormulaThatLeavesTheEngineUnusableGetsAFreshOneWithOneLine) {
    constexpr const char* kReplaced = "formula engine: a failed formula left the engine unable to evaluate";
    struct Case {
        const char* what;
        const char* poison;
        bool poisonFails; // else the first formula after it fails
    };
    const Case cases[] = {
        {"filling the budget through a global", "(hog = null, 0); while (true) hog = {next: hog}", true},
        {"a throwing getter on x", "Object.defineProperty(this, 'x', {get: function () { throw 'poisoned'; }})", true},
        {"a throwing getter on the level",
         "(Object.defineProperty(this, 'lv', {get: function () { throw 'poisoned'; }}), 0)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks the current engine. At the end of the case the name must be undefined, which shows
        // that the globals went with the old engine.
        ASSERT_EQ(at("(kept = 7, lv)", 1), "1");
        LogCapture log;
        EXPECT_EQ(FormulaEvaluator::Parse(c.poison, "lv", 1).has_value(), !c.poisonFails);
        if (!c.poisonFails) {
            EXPECT_EQ(at("2 + lv", 1), "<nothing>");
        }
        EXPECT_EQ(at("2 + lv", 1), "3");
        EXPECT_EQ(at("2 + lv", 4), "6");
        // One line for each replacement, not one for each formula that ran into the damage.
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, kReplaced));
        EXPECT_EQ(at("typeof kept", 1), "undefined"); // a fresh engine
    }
}

// Counterpart of the test above: the formula is at fault here, not the engine. Replacing it would
// lose kept, and 7 + 1 would not give 8.
TEST(FormulaEvaluator, OrdinaryFailuresKeepTheEngineAndItsGlobals) {
    ASSERT_EQ(at("(kept = 7, lv)", 1), "1");
    LogCapture log;
    for (const char* broken : {"10 +", "noSuchName", "(function () { throw 'no'; })()",
                               "(function f() { return 1 + f(); })()", "new Array(-1)"})
        EXPECT_FALSE(FormulaEvaluator::Parse(broken, "lv", 1)) << broken;
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(at("kept + lv", 1), "8");
}

TEST(FormulaEvaluator, GlobalsPersistBetweenEvaluations) {
    EXPECT_EQ(at("(persisted = 41, lv)", 1), "1");
    EXPECT_EQ(at("persisted + lv", 1), "42");
    // x still holds the previous result when the next formula reads it.
    EXPECT_EQ(at("20 + lv", 1), "21");
    EXPECT_EQ(at("x", 5), "21");
}

// Counting runs in a global shows that a repeated formula is executed and not answered from a
// stored result. Three successful runs give 3; the two failing ones add 1 each before the unknown
// name throws, which makes 5.
TEST(FormulaEvaluator, AFormulaSeenBeforeRunsAgainEveryTime) {
    ASSERT_EQ(at("(runs = 0, lv)", 1), "1");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at("(runs += 1, lv * 2)", 4), "8");
    EXPECT_EQ(at("runs", 1), "3");
    // One that failed fails again, with its line again.
    LogCapture log;
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(FormulaEvaluator::Parse("(runs += 1, noSuchName)", "lv", 1));
    EXPECT_EQ(log.count(LogLevel::Exception), 2u);
    EXPECT_EQ(at("runs", 1), "5");
}

// The engine keeps the formulas it compiled within bounds: past their number, or past a share
// of its memory budget, it lets them go, and every formula still gives its own result.
TEST(FormulaEvaluator, FormulasBeyondWhatTheEngineKeepsStillEvaluate) {
    // Returns the first level whose result is wrong, or the upper bound when all are right, so a
    // failed expectation shows where it went wrong.
    auto levels = [](int from, int to) {
        for (int lv = from; lv < to; ++lv)
            if (at("lv + 1", static_cast<float>(lv)) != std::to_string(lv + 1)) return lv;
        return to;
    };
    EXPECT_EQ(levels(0, 2500), 2500);
    EXPECT_EQ(levels(0, 10), 10); // let go, and made again
    // The limit is 4 MiB and the held string has 1048576 characters, which leaves the engine less
    // room for compiled formulas. The string must survive when those are let go.
    FormulaEvaluator::SetMemoryLimit(4u << 20);
    ASSERT_EQ(at("(held = 'x'.repeat(1 << 20), lv)", 1), "1"); // a global holding a quarter of it
    EXPECT_EQ(levels(0, 200), 200);
    EXPECT_EQ(at("held.length", 1), "1048576");
    // Drops the large string before the default limit returns, so that neither weighs on later
    // evaluations.
    EXPECT_EQ(at("(held = null, lv)", 1), "1");
    FormulaEvaluator::SetMemoryLimit(FormulaEvaluator::kDefaultMemoryLimit);
}

// The map's values end with their own semicolon, since they are placed in the script as given.
// With two named numbers the result is 2 * 10 + 3 = 23.
TEST(FormulaEvaluator, OtherOverloadsBuildTheirScripts) {
    EXPECT_EQ(FormulaEvaluator::Parse("6 * 7"), "42");
    std::map<std::string, std::string> param{{"a", "2;"}, {"b", "3;"}};
    EXPECT_EQ(FormulaEvaluator::Parse("a * b", param), "6");
    EXPECT_EQ(FormulaEvaluator::Parse("lv * 10 + wave", "lv", 2, "wave", 3), "23");
    EXPECT_EQ(FormulaEvaluator::Parse("q + 1", std::string_view("var q = 4;")), "5");
    EXPECT_EQ(FormulaEvaluator::Parse("7", std::map<std::string, std::string>{}), "7");
}

TEST(FormulaEvaluator, QuietOverloadsFailWithoutALogLine) {
    LogCapture log;
    // Without semicolons the declarations run into each other and the script does not parse.
    std::map<std::string, std::string> unterminated{{"a", "2"}, {"b", "3"}};
    EXPECT_FALSE(FormulaEvaluator::Parse("1 +"));
    EXPECT_FALSE(FormulaEvaluator::Parse("a * b", unterminated));
    EXPECT_FALSE(FormulaEvaluator::Parse("1 +", "lv", 1, "wave", 2));
    EXPECT_EQ(log.lines().size(), 0u);
    // The overload taking script text to run first does report its failure, unlike the three
    // above.
    EXPECT_FALSE(FormulaEvaluator::Parse("1 +", std::string_view("var q = 4;")));
    EXPECT_EQ(log.count(LogLevel::Exception), 1u);
}

// The result's text is converted, so the string '2.5' counts as a number. Of the four failures
// only "1 +" fails in the engine and logs a line; the other three evaluate, and their text is then
// refused: "many" and "true" are not numbers, and 1e300 is beyond the range of a float.
TEST(FormulaEvaluator, ParseFloatNeedsANumber) {
    EXPECT_FLOAT_EQ(FormulaEvaluator::ParseFloat("100 + lv * 10", "lv", 2), 120);
    EXPECT_FLOAT_EQ(FormulaEvaluator::ParseFloat("'2.5'", "lv", 2), 2.5f);
    LogCapture log;
    EXPECT_THROW(FormulaEvaluator::ParseFloat("'many'", "lv", 1), FormulaError);
    EXPECT_THROW(FormulaEvaluator::ParseFloat("true", "lv", 1), FormulaError);
    EXPECT_THROW(FormulaEvaluator::ParseFloat("1e300", "lv", 1), FormulaError);
    EXPECT_THROW(FormulaEvaluator::ParseFloat("1 +", "lv", 1), FormulaError);
    EXPECT_EQ(log.count(LogLevel::Exception), 1u);
}

} // namespace
