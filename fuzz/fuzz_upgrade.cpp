/*
 * Fuzz target that feeds arbitrary text to the upgrade loader and then drives each loaded upgrade
 * through links, rarity picks, bonus text, JSON output and copying.
 */
#include <cstdint>
#include <string>

#include "DataEditors/Core/Weight.h"
#include "DataEditors/Upgrade.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Initialize();
    return 0;
}

namespace {
void exercise(const Upgrade& upgrade) {
    for (const auto& link : upgrade.Conditions) link.Value();
    for (const auto& link : upgrade.Conflicts) link.Value();
    Weight<UpgradeRarity> rarities;
    for (const auto& group : upgrade.Groups) {
        rarities.Add(group.Rarity, group.Weight);
        group.Color();
        // Bonuses may be null, so it is tested before being dereferenced.
        if (!group.Bonuses) continue;
        for (const auto& bonus : *group.Bonuses) {
            bonus.GetList();
            bonus.multText();
        }
    }
    rarities.GetRandom();
    Json::GetJson(upgrade);
    // The upgrade is const here, so AddGroup runs on a copy.
    Upgrade copy = upgrade;
    copy.AddGroup();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        JsonAsset<Upgrade>::LoadFromText(fuzz::AsText(data, size), true);
    } catch (const JsonReadError&) {
        // Rejected text is an expected outcome; another exception type would escape and end the
        // run as a finding.
        return 0;
    }
    for (const auto& [key, upgrade] : *JsonAsset<Upgrade>::Dic) exercise(*upgrade);
    return 0;
}
