#pragma once
#include <utility>
#include <vector>

#include "IDamageInterface.h"
#include "platform/core/Component.h"

// A damageable of a chosen side that only notes the hits it takes.
struct RecordingTarget : platform::Component, IDamageable {
    Tanglewick::EnumSets::HostilityIdentifier side = Tanglewick::EnumSets::HostilityIdentifier::Hostile;
    std::vector<std::pair<int, float>> hits; // (damage, force)

    void DamageTaken(int damageValue, float force) override { hits.emplace_back(damageValue, force); }
    UnitInfo* GetUnitInfo() override { return nullptr; }
    void SetUnitInfo(UnitInfo*) override {}
    Tanglewick::EnumSets::HostilityIdentifier GetHostility() override { return side; }
};
