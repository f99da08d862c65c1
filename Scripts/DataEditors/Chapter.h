#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "DataEditors/Core/NameTree.h"
#include "DataEditors/Core/Weight.h"
#include "DataEditors/UnitData.h"
#include "platform/core/Maths.h"

// A spawn table: per game level, the weight of each enemy unit, the seconds between two spawn
// groups and the size of a group, all formulas of lv, evaluated one level at a time.
class Chapter : public NameTree<Chapter> {
public:
    static constexpr std::string_view TypeName = "Chapter";

    // One enemy unit of the chapter with its spawn weight formula.
    struct UnitWeight {
        JsonAsset<UnitData>::Link Unit;
        std::optional<std::string> FuncValue;
        // Editor view only: the chapter the entry belongs to, the weight last shown (-1 for a
        // failed formula) and the reference value of its percentage.
        std::optional<std::string> ChapterID;
        float value_ = 0;
        float max = 0;

        static constexpr auto JsonMembers() {
            return std::tuple{member("Unit", &UnitWeight::Unit), member("FuncValue", &UnitWeight::FuncValue)};
        }

        // The weight at level; -1 when the formula is missing or gives no number (logged).
        float GetValue(int level) const;

        // The chapter of ChapterID in the loaded table, or nullptr; raises DataError when the
        // table is not loaded.
        std::shared_ptr<Chapter> Data() const;
        bool ValueError() const { return value_ < 0; }
        std::string Value() const;
        float Percent() const { return max == 0 ? -1.0f : value_ * 100 / max; }
        platform::Color ValueColor() const;
        void OnFuncChange();
        void HandleValue(int level) { value_ = GetValue(level); }
    };

    int Level = 1;
    std::optional<std::string> SpawnTime;
    float SpawnTimeValue = 0;
    std::optional<std::string> SpawnCount;
    float SpawnCountValue = 0;
    std::vector<UnitWeight> Units;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(
            NameTree<Chapter>::JsonMembers(),
            std::tuple{member("SpawnTime", &Chapter::SpawnTime), member("SpawnTimeValue", &Chapter::SpawnTimeValue),
                       member("SpawnCount", &Chapter::SpawnCount), member("SpawnCountValue", &Chapter::SpawnCountValue),
                       member("Units", &Chapter::Units)});
    }

    // Brings the weights, SpawnTimeValue and SpawnCountValue to level; nothing when it is the
    // current one. A failing spawn formula raises FormulaError after Level and the weights
    // have moved on, and is not evaluated again until the level changes.
    void TrySetLevel(int level);
    // The unit ids by spawn weight at level; empty before the first level change.
    const Weight<std::string>& GetWeight(int level);

private:
    Weight<std::string> weight;
};
