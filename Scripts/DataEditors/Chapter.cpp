/*
 * Turns a chapter's formulas into numbers for one level and caches them until another level is
 * asked for. GetWeight goes through TrySetLevel, which rebuilds the weights first and the spawn
 * values after. The UnitWeight methods serve the editor view, where a negative value stands for a
 * failed formula.
 */
#include "DataEditors/Chapter.h"

#include <charconv>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "platform/core/Log.h"

float Chapter::UnitWeight::GetValue(int level) const {
    if (!FuncValue || FuncValue->empty()) return -1;
    try {
        return FormulaEvaluator::ParseFloat(*FuncValue, "lv", static_cast<float>(level));
    } catch (const FormulaError& e) {
        platform::Log::message("Chapter unit " + Unit.ID.value_or("") + ": " + e.what());
        return -1;
    }
}

std::shared_ptr<Chapter> Chapter::UnitWeight::Data() const {
    if (!JsonAsset<Chapter>::Dic) throw DataError("Chapter table is not loaded");
    if (!ChapterID) throw DataError("Chapter unit " + Unit.ID.value_or("") + " names no chapter");
    return JsonAsset<Chapter>::Get(*ChapterID);
}

std::string Chapter::UnitWeight::Value() const {
    // Any negative value counts as an error here, including one a formula really produced.
    if (value_ < 0) return "公式错误";
    char buffer[64];
    // Two decimals, so 12.5 becomes "12.50". The largest float needs 39 digits before the point,
    // which fits the buffer.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value_, std::chars_format::fixed, 2).ptr);
}

platform::Color Chapter::UnitWeight::ValueColor() const {
    return value_ < 0 ? platform::Color{1, 0, 0, 1} : platform::Color{1, 1, 1, 1};
}

void Chapter::UnitWeight::OnFuncChange() {
    try {
        // A chapter absent from a loaded table causes one reload and a second lookup. A table that
        // is not loaded makes Data throw, which ends in -1 below.
        if (!Data()) JsonAsset<Chapter>::Load(true);
        auto chapter = Data();
        if (!chapter) throw DataError("Chapter " + ChapterID.value_or("") + " does not exist");
        value_ = GetValue(chapter->Level);
    } catch (const DataError& e) {
        platform::Log::message(e.what());
        value_ = -1;
    }
}

void Chapter::TrySetLevel(int level) {
    if (level == Level) return;
    Level = level;
    weight = Weight<std::string>();
    for (const auto& unit : Units) {
        float w = unit.GetValue(Level);
        // Drops failed formulas (-1) as well as zero weights: results of 3, 0 and -1 add only the
        // first unit.
        if (w > 0) weight.Add(unit.Unit.ID.value_or(""), w);
    }
    auto spawnValue = [&](std::string_view member, const std::optional<std::string>& formula) {
        try {
            return FormulaEvaluator::ParseFloat(formula.value_or(""), "lv", static_cast<float>(Level));
        } catch (const FormulaError& e) {
            // Adds the chapter and member to the message, since the evaluator knows only the
            // formula text.
            throw FormulaError("Chapter " + ID.value_or("") + " " + std::string(member) + ": " + e.what());
        }
    };
    // The order matters on failure: if SpawnTime throws, SpawnCountValue is not reached and keeps
    // the number of the earlier level.
    SpawnTimeValue = spawnValue("SpawnTime", SpawnTime);
    SpawnCountValue = spawnValue("SpawnCount", SpawnCount);
}

const Weight<std::string>& Chapter::GetWeight(int level) {
    TrySetLevel(level);
    return weight;
}
