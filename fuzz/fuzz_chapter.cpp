/*
 * Loads arbitrary bytes as the Chapter table with the parallel per-record step on, then exercises
 * each chapter stored in the static Dic. Serialising and reading unit values need no check, while
 * the weighted draws and HandleValue wait until every formula of the chapter has passed
 * IsSafeFormula.
 */
#include <cstdint>
#include <string>

#include "DataEditors/Chapter.h"
#include "DataEditors/Core/FormulaEvaluator.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Initialize();
    return 0;
}

namespace {
bool formulasAreSafe(const Chapter& chapter) {
    bool safe =
        fuzz::IsSafeFormula(chapter.SpawnTime.value_or("")) && fuzz::IsSafeFormula(chapter.SpawnCount.value_or(""));
    for (const auto& unit : chapter.Units) safe = safe && fuzz::IsSafeFormula(unit.FuncValue.value_or(""));
    return safe;
}

void exercise(Chapter& chapter) {
    Json::GetJson(chapter);
    for (auto& unit : chapter.Units) {
        unit.Unit.Value();
        unit.Value();
        unit.Percent();
        unit.ValueColor();
    }
    if (!formulasAreSafe(chapter)) return;
    chapter.Level = 0;
    for (int level = 1; level <= 3; ++level) {
        // Caught per level, so a FormulaError at level 1 still leaves levels 2 and 3 to be drawn.
        try {
            chapter.GetWeight(level).GetRandom();
        } catch (const FormulaError&) {}
    }
    for (auto& unit : chapter.Units) {
        unit.HandleValue(2);
        unit.Value();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        JsonAsset<Chapter>::LoadFromText(fuzz::AsText(data, size), true);
    } catch (const JsonReadError&) {
        return 0;
    }
    for (const auto& [key, chapter] : *JsonAsset<Chapter>::Dic) exercise(*chapter);
    return 0;
}
