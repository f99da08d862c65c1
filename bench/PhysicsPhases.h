#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "platform/physics/PhysicsProfile.h"

// The time of the physics steps taken since `before`, phase by phase, in microseconds per step.
inline void reportPhysicsPhases(benchmark::State& state, const platform::PhysicsProfile& now,
                                const platform::PhysicsProfile& before) {
    const platform::PhysicsProfile taken = now.since(before);
    if (taken.steps == 0) return;
    for (auto [name, phase] : platform::PhysicsProfile::kPhases)
        state.counters[std::string(name) + "_us"] = taken.*phase * 1e6 / double(taken.steps);
}
