/*
 * Runs a step over record indices, serially or on TBB workers, and writes the log lines for
 * records that table loading leaves out or cannot move.
 */
#include "DataEditors/Core/JsonAsset.h"

#include <numeric>

#include <tbb/parallel_for_each.h>

// When parallel, steps run in no fixed order, so a step must guard whatever it shares with others.
void JsonAsset<>::ForEachRecord(std::size_t count, bool parallel, const std::function<void(std::size_t)>& step) {
    if (!parallel) {
        for (std::size_t i = 0; i < count; ++i) step(i);
        return;
    }
    // The algorithm walks a range of elements, so the indices are laid out as one.
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    tbb::parallel_for_each(indices.begin(), indices.end(), [&](std::size_t i) { step(i); });
}

// Lines are built by appending: GCC 12 warns wrongly (-Wrestrict) on "literal" + std::string.
void JsonAsset<>::LogSkipped(std::string_view type, std::string_view key, std::string_view reason) {
    std::string line("[");
    line.append(type).append("] record ").append(key).append(" skipped: ").append(reason);
    platform::Log::error(line);
}

// Called when the move is given up: the record stays in the table under key.
void JsonAsset<>::LogIdTaken(std::string_view type, std::string_view name, std::string_view id, std::string_view key) {
    std::string line("[");
    line.append(type).append("]").append(name).append("(").append(id).append(") ID错误 ").append(key);
    platform::Log::error(line);
}
