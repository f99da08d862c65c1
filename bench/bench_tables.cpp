#include <string>

#include <benchmark/benchmark.h>

#include "DataEditors/Chapter.h"
#include "DataEditors/Core/FormulaEvaluator.h"
#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "platform/core/Resources.h"

namespace {

// Reading and storing one of the game's tables from its text (the file is read once, outside
// the timing); the argument says whether the per-record step runs in parallel.
template <class T>
void BM_LoadTable(benchmark::State& state) {
    auto text = platform::Resources::text("Data/" + std::string(T::TypeName));
    if (!text) {
        state.SkipWithError("table file not found");
        return;
    }
    bool parallel = state.range(0) != 0;
    for (auto _ : state) {
        JsonAsset<T>::LoadFromText(*text, parallel);
        benchmark::DoNotOptimize(JsonAsset<T>::Dic);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}
BENCHMARK(BM_LoadTable<UnitData>)->Arg(1)->Arg(0);
BENCHMARK(BM_LoadTable<Chapter>)->Arg(1)->Arg(0);
BENCHMARK(BM_LoadTable<Upgrade>)->Arg(1)->Arg(0);

// One evaluation of a unit property formula at a level on the shared engine.
void BM_FormulaEvaluation(benchmark::State& state) {
    int level = 1;
    for (auto _ : state) {
        auto result = FormulaEvaluator::Parse("140 + lv * 10", "lv", static_cast<float>(level));
        benchmark::DoNotOptimize(result);
        level = level % 10 + 1;
    }
}
BENCHMARK(BM_FormulaEvaluation);

} // namespace
