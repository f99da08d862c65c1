/*
 * Loads the same bytes as the UnitData table twice, sequentially and then in parallel, and aborts
 * when the keys differ, in order as well. Each record of the parallel load is then exercised.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataEditors/UnitData.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Initialize();
    return 0;
}

namespace {
std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& [key, record] : *JsonAsset<UnitData>::Dic) out.push_back(key);
    return out;
}

void exercise(UnitData& record) {
    for (const auto& property : record.Properties) {
        // The try sits inside the loop so that a DataError from one property leaves the rest to
        // run.
        try {
            record.GetValue_(property.Type);
            if (fuzz::IsSafeFormula(property.FuncValue.value_or(""))) record.GetValue(property.Type, 2);
        } catch (const DataError&) {}
    }
    Json::GetJson(record);
    Json::GetJson(record, JsonCondition::Logic);
    UnitData copy = record;
    copy.AddProperties();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = fuzz::AsText(data, size);
    try {
        JsonAsset<UnitData>::LoadFromText(text, false);
    } catch (const JsonReadError&) {
        return 0;
    }
    // Copied out first because the second load works on the same static Dic.
    auto sequential = keys();
    JsonAsset<UnitData>::LoadFromText(text, true);
    // The parallel load must give the same table as the sequential one.
    if (keys() != sequential) std::abort();
    for (const auto& [key, record] : *JsonAsset<UnitData>::Dic) exercise(*record);
    return 0;
}
