#include <cstdint>
#include <cstdlib>
#include <string>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "DataEditors/Core/NumberText.h"
#include "FuzzSupport.h"

namespace {
// Small, so that a formula that fills the engine's memory gets there in a few steps.
constexpr std::size_t kMemoryLimit = 512u << 10;

void refuel() { FormulaEvaluator::Parse("0", fuzz::kFuelRefill); }
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Initialize();
    FormulaEvaluator::SetMemoryLimit(kMemoryLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto guarded = fuzz::GuardFormula(fuzz::AsText(data, size));
    if (!guarded) return 0;
    const std::string& formula = *guarded;
    float level = static_cast<float>(size % 16);

    refuel();
    if (auto text = FormulaEvaluator::Parse(formula, "lv", level)) NumberText::ReadFloat(*text);
    refuel();
    FormulaEvaluator::Parse(formula);
    refuel();
    FormulaEvaluator::Parse(formula, "lv", level, "wave", level + 1);
    refuel();
    try {
        FormulaEvaluator::ParseFloat(formula, "lv", level);
    } catch (const FormulaError&) {}
    // Whatever the formula did to the engine, it may fail the formula after it, never the next.
    if (!FormulaEvaluator::Parse("2 + lv", "lv", 1) && FormulaEvaluator::Parse("2 + lv", "lv", 1) != "3") std::abort();
    return 0;
}
