#include <cstdint>
#include <cstdlib>
#include <string>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "DataEditors/Core/NumberText.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto formula = fuzz::AsText(data, size);
    if (!fuzz::IsSafeFormula(formula)) return 0;
    float level = static_cast<float>(size % 16);

    if (auto text = FormulaEvaluator::Parse(formula, "lv", level)) NumberText::ReadFloat(*text);
    FormulaEvaluator::Parse(formula);
    FormulaEvaluator::Parse(formula, "lv", level, "wave", level + 1);
    try {
        FormulaEvaluator::ParseFloat(formula, "lv", level);
    } catch (const FormulaError&) {
    }
    // Whatever the formula did, the engine must still evaluate.
    if (FormulaEvaluator::Parse("2 + lv", "lv", 1) != "3") std::abort();
    return 0;
}
