#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <utility>

namespace platform {

// Where the time of physics steps goes, phase by phase (PhysicsWorld::fixedStep lists them), in
// seconds of a steady clock summed over the steps. For the benchmarks; nothing in the game reads
// it, and timing a step costs it a few reads of the clock.
struct PhysicsProfile {
    int64_t steps = 0;
    double posesIn = 0;
    double kinematicSort = 0;
    double kinematicPairs = 0;
    double box2dStep = 0;
    double posesOut = 0;
    double contactsFound = 0;
    double crossings = 0;
    double contactCalls = 0;

    // The phases by name, in the order a step runs them.
    static constexpr std::array<std::pair<const char*, double PhysicsProfile::*>, 8> kPhases{{
        {"posesIn", &PhysicsProfile::posesIn},
        {"kinematicSort", &PhysicsProfile::kinematicSort},
        {"kinematicPairs", &PhysicsProfile::kinematicPairs},
        {"box2dStep", &PhysicsProfile::box2dStep},
        {"posesOut", &PhysicsProfile::posesOut},
        {"contactsFound", &PhysicsProfile::contactsFound},
        {"crossings", &PhysicsProfile::crossings},
        {"contactCalls", &PhysicsProfile::contactCalls},
    }};

    // The steps since an earlier sum.
    PhysicsProfile since(const PhysicsProfile& earlier) const {
        PhysicsProfile d;
        d.steps = steps - earlier.steps;
        for (auto [name, phase] : kPhases) d.*phase = this->*phase - earlier.*phase;
        return d;
    }
};

// Times the phases of one step: each lap ends one phase and starts the next.
class PhaseClock {
public:
    PhaseClock() : last_(std::chrono::steady_clock::now()) {}
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return seconds;
    }

private:
    std::chrono::steady_clock::time_point last_;
};

} // namespace platform
