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
// audio). Systems run in the order they were registered.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Frame start, after input was read and before any step.
    virtual void beginFrame() {}
    // One physics step of fixed length, after the components' fixed steps.
    virtual void fixedStep(float dt) { (void)dt; }
    // After the components' frame steps, routines and timed calls.
    virtual void frame(float dt, float unscaledDt) {
        (void)dt;
        (void)unscaledDt;
    }
    // After the components' after-frame steps.
    virtual void afterFrame() {}
    // Adds the frame's drawings to the list and changes nothing else: a frame nobody sees is not
    // drawn at all, so a drawing step that moved, fitted or counted anything of the game would
    // make it play otherwise shown than headless. What drawing keeps between frames (sort
    // buffers) is the system's own and read by nothing else.
    virtual void collectDraws(DrawList& draws) { (void)draws; }
    // After destruction and scene switches.
    virtual void endFrame() {}
    // Stops what the system runs over time for the objects of a tree (see Engine::stopActivities).
    virtual void stopActivitiesWithin(const SceneObject& root) { (void)root; }
};

// The systems every engine makes, in the order they run in each phase of a frame. Filled once
// at program start by registerEngineTypes (and registerGameTypes for the game's own).
class EngineSystemRegistry {
public:
    struct Entry {
        std::type_index type;
        std::function<std::unique_ptr<EngineSystem>(Engine&)> make;
    };
    // Appends a system; one already listed keeps its place.
    template <class S>
    static void add() {
        std::type_index type(typeid(S));
        for (const auto& e : list())
            if (e.type == type) return;
        list().push_back({type, [](Engine& e) { return std::make_unique<S>(e); }});
    }
    static const std::vector<Entry>& entries() { return list(); }

private:
    static std::vector<Entry>& list() {
        static std::vector<Entry> e;
        return e;
    }
};

} // namespace platform
