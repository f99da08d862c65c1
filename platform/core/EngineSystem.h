#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace platform {

class Engine;
class SceneObject;
struct DrawList;

// An engine service that takes part in the loop (physics, navigation, animation, tweens, UI,
// audio). Systems run in the order of their registered priority.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Frame start, after input was read and before any step.
    virtual void beginFrame() {}
    // One physics step of fixed length, after the components' fixed steps.
    virtual void fixedStep(float dt) { (void)dt; }
    // After the components' frame steps, routines and timed calls.
    virtual void frame(float dt, float unscaledDt) { (void)dt; (void)unscaledDt; }
    // After the components' after-frame steps.
    virtual void afterFrame() {}
    virtual void collectDraws(DrawList& draws) { (void)draws; }
    // After destruction and scene switches.
    virtual void endFrame() {}
};

// Systems made by every engine, registered at start-up by the modules that define them.
class EngineSystemRegistry {
public:
    struct Entry {
        int priority;
        std::type_index type;
        std::function<std::unique_ptr<EngineSystem>(Engine&)> make;
    };
    template <class S>
    static bool add(int priority) {
        entries().push_back({priority, std::type_index(typeid(S)), [](Engine& e) { return std::make_unique<S>(e); }});
        return true;
    }
    static std::vector<Entry>& entries() {
        static std::vector<Entry> e;
        return e;
    }
};

} // namespace platform

#define PLATFORM_REGISTER_SYSTEM(S, priority) \
    static const bool PLATFORM_CONCAT(registeredSystem_, __LINE__) = ::platform::EngineSystemRegistry::add<S>(priority)
