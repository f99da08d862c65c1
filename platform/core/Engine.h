#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Backend.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Document.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ReusedMemory.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/TimedCalls.h"

namespace platform {

// The world and its loop. One engine is current at a time; game code reaches it through
// Engine::current() and the static facades (Time, Scenes, Input, Assets, Random, ...), and with it
// the services it owns: clock, scenes, routines, timed calls, assets and the random source.
// runFrame lists the phases of one frame in their order.
// While the backend reports the app in the background, a frame only gathers input.
class Engine {
public:
    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    void runFrame();

    Backend& backend() { return backend_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return scenes_; }
    RoutineRunner& routines() { return routines_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    AssetCache& assets() { return assets_; }
    RandomSource& random() { return random_; }
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }
    bool quitRequested() const { return quitRequested_; }
    void requestQuit(int exitCode = 0);
    int exitCode() const { return exitCode_; }

    template <class S>
    S& system() {
        return static_cast<S&>(*systemByType_.at(std::type_index(typeid(S))));
    }

    // Objects. A new object is active and belongs to the active scene (or to its parent's scene).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A new object tree from a template document; creation runs for its components.
    SceneObject* instantiate(const Document& templ, SceneObject* parent = nullptr);
    SceneObject* instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
    // Destroyed at the end of the frame, with its children.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // Moves a root object (a child's root) into the set of objects kept across scene loads.
    void keepAcrossLoads(SceneObject& object);
    // Stops everything that runs on over time for a tree of objects: its components' routines and
    // timed calls, and the systems' work on it (tweens). For objects kept across loads whose
    // scene's business ends, so that none of it reaches the next scene.
    void stopActivities(SceneObject& root);
    Scene& persistentScene() { return *persistent_; }
    // The first component of a type among the active objects of all loaded scenes.
    template <class T>
    T* findFirst() const;

    // Used by scene objects and components.
    void objectActivationChanged(SceneObject& object, bool nowActive);
    void componentEnabledChanged(Component& c);
    void attachComponent(SceneObject& object, std::unique_ptr<Component> component, const ComponentType& type);
    // A component being freed leaves the step lists and the start queue, whatever its state.
    void forget(Component& c);
    void reparent(SceneObject& object, SceneObject* parent);
    // Runs a hook, logging anything it throws at exception level (a component's same failure once).
    template <class F>
    void guard(Component& c, F&& f);
    void logException(const Component* c, std::string_view what);

    // Scenes.
    Scene& createScene(std::string name, int buildIndex);
    void unloadScene(Scene& scene);
    void populateScene(Scene& scene, const Document& doc);
    Scene* activeScene() const { return active_; }
    void setActiveScene(Scene& scene) { active_ = &scene; }
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return sceneList_; }

private:
    template <class T>
    static T* findFirstIn(const SceneObject& o);
    // The phases of a frame, in order; false from beginFrame ends a frame in the background.
    bool beginFrame();
    void runStarts();
    void readInput();
    void runPhysicsSteps();
    void runFrameSteps();
    void updateSystems();
    void runAfterFrameSteps();
    void draw();
    void endFrame();
    void runStepList(int list, void (Component::*hook)());
    void compactStepLists();
    void flushDestroyed();
    void destroyNow(SceneObject& object);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void createComponent(Component& c);
    void addToStepLists(Component& c);
    void removeFromStepLists(Component& c);
    // Children and roots are added at the back only.
    static void append(SceneObjectList& list, std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> detach(SceneObject& object);
    struct ObjectBuild;
    std::unique_ptr<SceneObject> buildObject(const JsonValue& objectJson, ReadContext& ctx, ObjectBuild& build);
    std::unique_ptr<SceneObject> buildObjectHere(const JsonValue& objectJson, ReadContext& ctx, ObjectBuild& build);
    std::unique_ptr<SceneObject> buildTemplate(std::string_view path, ReadContext& ctx, ObjectBuild& build);
    void readComponents(SceneObject& object, const JsonValue& list, ReadContext& ctx, ObjectBuild& build);
    // Logs each required field left unset and switches its component off, before it is created.
    void checkRequiredFields(const ObjectBuild& build);
    SceneObject& place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene);

    Backend& backend_;
    Clock clock_;
    SceneManager scenes_;
    RoutineRunner routines_;
    TimedCalls timedCalls_;
    AssetCache assets_;
    RandomSource random_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemByType_;
    std::vector<std::unique_ptr<Scene>> sceneList_;
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    // Per step (fixed, frame, after-frame), its components by step order, each group in the
    // order its members were enabled. A map, so that a group made during a step's run moves
    // no other.
    std::map<int, std::vector<Component*>> stepLists_[3];
    bool stepListsDirty_ = false;
    std::vector<Component*> startQueue_;
    // Handed on whole to each flush, so in reused memory: destroying allocates nothing once warm.
    std::pmr::vector<Ref<SceneObject>> destroyQueue_{&reusedMemory()};
    std::pmr::vector<Ref<Component>> componentDestroyQueue_{&reusedMemory()};
    std::vector<InputEvent> frameEvents_;
    std::unordered_map<uint64_t, std::vector<std::string>> failuresLogged_; // by component serial
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool inBackground_ = false;
};

template <class F>
void Engine::guard(Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logException(&c, e.what());
    } catch (...) {
        logException(&c, "unknown exception");
    }
}

template <class T>
T* Engine::findFirstIn(const SceneObject& o) {
    if (!o.activeInHierarchy()) return nullptr;
    if (T* t = o.getComponent<T>()) return t;
    for (const auto& child : o.children())
        if (T* t = findFirstIn<T>(*child)) return t;
    return nullptr;
}

template <class T>
T* Engine::findFirst() const {
    for (const auto& scene : sceneList_)
        for (const auto& root : scene->roots)
            if (T* t = findFirstIn<T>(*root)) return t;
    return nullptr;
}

} // namespace platform
