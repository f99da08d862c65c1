#include "DataEditors/Core/JsonAsset.h"

#include <numeric>

#include <tbb/parallel_for_each.h>

void JsonAsset<>::ForEachRecord(std::size_t count, bool parallel, const std::function<void(std::size_t)>& step) {
    if (!parallel) {
        for (std::size_t i = 0; i < count; ++i) step(i);
        return;
    }
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    tbb::parallel_for_each(indices.begin(), indices.end(), [&](std::size_t i) { step(i); });
}

void JsonAsset<>::LogSkipped(std::string_view type, std::string_view key, std::string_view reason) {
    platform::Log::error("[" + std::string(type) + "] record " + std::string(key) + " skipped: " + std::string(reason));
}

void JsonAsset<>::LogIdTaken(std::string_view type, std::string_view name, std::string_view id, std::string_view key) {
    platform::Log::error("[" + std::string(type) + "]" + std::string(name) + "(" + std::string(id) + ") ID错误 " +
                         std::string(key));
}
