#pragma once
#include <string>

#include "DataEditors/Upgrade.h"

// One taken card: the upgrade's ID and the rarity it rolled. Ordered by ID, then by rarity.
struct UpgradeKey {
    std::string ID;
    UpgradeRarity Rarity = UpgradeRarity::Crude;

    UpgradeKey() = default;
    UpgradeKey(std::string id, UpgradeRarity rarity) : ID(std::move(id)), Rarity(rarity) {}

    bool Equals(const UpgradeKey& other) const { return ID == other.ID && Rarity == other.Rarity; }
    // (ID order) * 100 + (rarity order), each -1, 0 or 1: 0 exactly for the same ID and rarity.
    int CompareTo(const UpgradeKey& other) const;

    bool operator==(const UpgradeKey& other) const { return Equals(other); }
    bool operator<(const UpgradeKey& other) const { return CompareTo(other) < 0; }
};
