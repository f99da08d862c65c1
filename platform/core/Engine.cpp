#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {
Engine* currentEngine = nullptr;
constexpr int kFixedList = 0, kFrameList = 1, kAfterFrameList = 2;
constexpr uint32_t kListFlags[3] = {kStepFixed, kStepFrame, kStepAfterFrame};

void setSceneRecursive(SceneObject& o, Scene* scene, void (*assign)(SceneObject&, Scene*)) {
    assign(o, scene);
    for (const auto& c : o.children()) setSceneRecursive(*c, scene, assign);
}
} // namespace

Engine::Engine(Backend& backend) : backend_(backend), scenes_(*this), routines_(clock_) {
    if (currentEngine) throw std::logic_error("only one engine can run at a time");
    currentEngine = this;
    persistent_ = &createScene("Kept across loads", -1);
    persistent_->persistent = true;
    active_ = &createScene("Untitled", -1);
    if (EngineSystemRegistry::entries().empty())
        throw std::logic_error("no engine systems are registered: call registerEngineTypes() first");
    for (const auto& e : EngineSystemRegistry::entries()) {
        systems_.push_back(e.make(*this));
        systemByType_[e.type] = systems_.back().get();
    }
}

Engine::~Engine() {
    // Objects go first: their components unregister from the systems as they are destroyed.
    for (auto it = sceneList_.rbegin(); it != sceneList_.rend(); ++it) unloadScene(**it);
    flushDestroyed();
    sceneList_.clear();
    systemByType_.clear();
    systems_.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

void Engine::requestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Engine::logException(const Component* c, std::string_view what) {
    std::string line;
    if (c) line = c->typeName() + " on " + (c->object_ ? c->object_->name() : std::string("?")) + ": ";
    line += what;
    if (c) {
        // A hook that fails every frame would fill the log: each failure is told once per component.
        auto& told = failuresLogged_[c->serial()];
        if (std::find(told.begin(), told.end(), line) != told.end()) return;
        told.push_back(line);
    }
    Log::exception(line);
}

// ---------------------------------------------------------------- the loop

// One frame, phase by phase; each line says what its phase reads and what it changes.
void Engine::runFrame() {
    if (!beginFrame()) return; // frame time -> the clock (clamped), input -> frameEvents_; in the background, stop
    runStarts();               // components enabled since the last frame start before input reaches them
    readInput();               // frameEvents_ -> the systems' input state and the UI's pointer calls
    runStarts();               // components that input switched on start before the physics steps
    runPhysicsSteps();         // each step due: fixed-step hooks, then the systems' step (bodies, contact calls)
    runStarts();               // components enabled by the steps start before the frame steps
    runFrameSteps();           // frame-step hooks, then timed calls due by now, then routines whose wait ended
    updateSystems();           // navigation, animation and tweens, on the frame's scaled and real time
    runAfterFrameSteps();      // after-frame hooks, then the systems' after-frame
    draw();                    // the systems fill the backend's draw list and change nothing else; it is shown
    endFrame();                // destruction (children's hooks first), the scene switch, the frame's end
}

bool Engine::beginFrame() {
    // Input that came in the background is kept for the first frame back: a release made
    // meanwhile still reaches the game.
    if (!inBackground_) frameEvents_.clear();
    double dt = backend_.beginFrame(frameEvents_);
    for (const auto& e : frameEvents_)
        if (e.type == InputEvent::Type::Quit) requestQuit(0);
    // In the background nothing runs or draws and game time stands still, as a phone game
    // stops; this is not the game's pause, which the game would see.
    inBackground_ = backend_.inBackground();
    if (inBackground_) {
        backend_.endFrame(clock_.targetFrameRate());
        return false;
    }
    clock_.beginFrame(dt);
    return true;
}

void Engine::readInput() {
    for (auto& s : systems_) s->beginFrame();
}

void Engine::runPhysicsSteps() {
    int steps = clock_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        clock_.setInFixedStep(true);
        runStepList(kFixedList, &Component::onFixedStep);
        for (auto& s : systems_) s->fixedStep(Clock::kFixedStep);
        clock_.setInFixedStep(false);
    }
}

void Engine::runFrameSteps() {
    runStepList(kFrameList, &Component::onFrame);
    timedCalls_.run(clock_.time());
    routines_.step();
}

void Engine::updateSystems() {
    for (auto& s : systems_) s->frame(clock_.deltaTime(), clock_.unscaledDeltaTime());
}

void Engine::runAfterFrameSteps() {
    runStepList(kAfterFrameList, &Component::onAfterFrame);
    for (auto& s : systems_) s->afterFrame();
}

void Engine::draw() {
    if (!backend_.showsFrame()) return;
    DrawList& draws = backend_.beginDraw();
    for (auto& s : systems_) s->collectDraws(draws);
    backend_.present(draws);
}

void Engine::endFrame() {
    flushDestroyed();
    scenes_.endFrame();
    flushDestroyed(); // what the outgoing scene's destroy hooks destroyed
    compactStepLists();
    for (auto& s : systems_) s->endFrame();
    backend_.endFrame(clock_.targetFrameRate());
}

void Engine::runStarts() {
    // Starts may enable more components: they join the queue and start in this pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        c->startSlot_ = -1;
        if (c->started_ || !c->running_) continue;
        c->started_ = true;
        guard(*c, [c] { c->onStart(); });
    }
    startQueue_.clear();
}

void Engine::runStepList(int list, void (Component::*hook)()) {
    for (auto& [order, group] : stepLists_[list]) {
        // Those enabled during the run take the step from the next one on.
        size_t n = group.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = group[i];
            if (!c || !c->started_ || !c->running_) continue;
            guard(*c, [c, hook] { (c->*hook)(); });
        }
    }
}

void Engine::compactStepLists() {
    if (!stepListsDirty_) return;
    for (int list = 0; list < 3; ++list) {
        for (auto& [order, group] : stepLists_[list]) {
            size_t w = 0;
            for (size_t r = 0; r < group.size(); ++r) {
                if (!group[r]) continue;
                group[r]->stepSlot_[list] = static_cast<int32_t>(w);
                group[w++] = group[r];
            }
            group.resize(w);
        }
    }
    stepListsDirty_ = false;
}

void Engine::addToStepLists(Component& c) {
    for (int list = 0; list < 3; ++list) {
        if (!(c.type_->steps & kListFlags[list]) || c.stepSlot_[list] >= 0) continue;
        auto& group = stepLists_[list][c.type_->stepOrder];
        c.stepSlot_[list] = static_cast<int32_t>(group.size());
        group.push_back(&c);
    }
}

void Engine::removeFromStepLists(Component& c) {
    for (int list = 0; list < 3; ++list) {
        if (c.stepSlot_[list] < 0) continue;
        stepLists_[list][c.type_->stepOrder][c.stepSlot_[list]] = nullptr;
        c.stepSlot_[list] = -1;
        stepListsDirty_ = true;
    }
}

// ---------------------------------------------------------------- lifecycle

void Engine::createComponent(Component& c) {
    c.created_ = true;
    guard(c, [&c] { c.onCreate(); });
}

void Engine::enableComponent(Component& c) {
    if (c.running_ || c.destroyPending_) return;
    c.running_ = true;
    addToStepLists(c);
    guard(c, [&c] { c.onEnable(); });
    if (!c.started_) {
        c.startSlot_ = static_cast<int32_t>(startQueue_.size());
        startQueue_.push_back(&c);
    }
}

void Engine::disableComponent(Component& c) {
    if (!c.running_) return;
    c.running_ = false;
    removeFromStepLists(c);
    if (c.startSlot_ >= 0) {
        startQueue_[c.startSlot_] = nullptr;
        c.startSlot_ = -1;
    }
    guard(c, [&c] { c.onDisable(); });
}

void Engine::forget(Component& c) {
    removeFromStepLists(c);
    if (c.startSlot_ >= 0) startQueue_[c.startSlot_] = nullptr;
    c.startSlot_ = -1;
}

void Engine::componentEnabledChanged(Component& c) {
    if (!c.object_->activeInHierarchy()) return;
    if (c.enabled_) {
        if (!c.created_) createComponent(c);
        if (c.enabled_ && c.object_->activeInHierarchy()) enableComponent(c);
    } else {
        disableComponent(c);
    }
}

void Engine::objectActivationChanged(SceneObject& object, bool nowActive) {
    if (object.activeInHierarchy_ == nowActive) return;
    object.activeInHierarchy_ = nowActive;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyPending_) continue;
        if (nowActive) {
            if (!c.created_) createComponent(c);
            if (c.enabled_ && object.activeInHierarchy_) enableComponent(c);
        } else {
            disableComponent(c);
            routines_.stopAll(c);
        }
    }
    // The hooks may move children in and out: those here now, while they stay.
    std::pmr::vector<Ref<SceneObject>> children(&reusedMemory());
    for (const auto& child : object.children_) children.emplace_back(child.get());
    for (const Ref<SceneObject>& ref : children) {
        SceneObject* child = ref.get();
        if (child && child->parent_ == &object && child->activeSelf_)
            objectActivationChanged(*child, nowActive && object.activeInHierarchy_);
    }
}

void Engine::attachComponent(SceneObject& object, std::unique_ptr<Component> component, const ComponentType& type) {
    Component& c = *component;
    object.attach(std::move(component), type);
    if (!object.activeInHierarchy()) return;
    createComponent(c);
    if (c.enabled_ && object.activeInHierarchy()) enableComponent(c);
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> obj(new SceneObject());
    obj->name_ = std::move(name);
    SceneObject& ref = *obj;
    if (parent) {
        obj->parent_ = parent;
        obj->scene_ = parent->scene_;
        obj->activeInHierarchy_ = parent->activeInHierarchy_;
        append(parent->children_, std::move(obj));
    } else {
        obj->scene_ = active_;
        obj->activeInHierarchy_ = true;
        append(active_->roots, std::move(obj));
    }
    return ref;
}

void Engine::append(SceneObjectList& list, std::unique_ptr<SceneObject> object) { list.push_back(std::move(object)); }

std::unique_ptr<SceneObject> Engine::detach(SceneObject& object) {
    auto* list = object.parent_ ? &object.parent_->children_ : object.scene_ ? &object.scene_->roots : nullptr;
    return list ? list->take(object) : nullptr;
}

void Engine::reparent(SceneObject& object, SceneObject* parent) {
    Scene* scene = parent ? parent->scene_ : (object.scene_ ? object.scene_ : active_);
    std::unique_ptr<SceneObject> owned = detach(object);
    if (!owned) return;
    object.parent_ = parent;
    object.changed();
    append(parent ? parent->children_ : scene->roots, std::move(owned));
    if (object.scene_ != scene) setSceneRecursive(object, scene, [](SceneObject& o, Scene* s) { o.scene_ = s; });
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    objectActivationChanged(object, object.activeSelf_ && parentActive);
}

void Engine::keepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_) return;
    std::unique_ptr<SceneObject> owned = detach(*root);
    if (!owned) return;
    append(persistent_->roots, std::move(owned));
    setSceneRecursive(*root, persistent_, [](SceneObject& o, Scene* s) { o.scene_ = s; });
}

void Engine::stopActivities(SceneObject& root) {
    auto stopTree = [this](auto& self, SceneObject& o) -> void {
        for (const auto& c : o.components_) {
            routines_.stopAll(*c);
            timedCalls_.cancelAll(*c);
        }
        for (const auto& child : o.children_) self(self, *child);
    };
    stopTree(stopTree, root);
    for (auto& s : systems_) s->stopActivitiesWithin(root);
}

void Engine::destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::flushDestroyed() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            disableComponent(*c);
            routines_.stopAll(*c);
            timedCalls_.cancelAll(*c);
            if (c->created_) guard(*c, [c] { c->onDestroy(); });
            failuresLogged_.erase(c->serial());
            auto& list = c->object_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.get()) destroyNow(*o);
    }
}

void Engine::destroyNow(SceneObject& object) {
    if (object.activeInHierarchy_) objectActivationChanged(object, false);
    // Destroy hooks run children first, while the whole tree still exists.
    std::pmr::vector<SceneObject*> order(&reusedMemory());
    auto collect = [&order](auto& self, SceneObject& o) -> void {
        for (const auto& child : o.children_) self(self, *child);
        order.push_back(&o);
    };
    collect(collect, object);
    // The whole tree is going before the first hook runs: a hook that switches its object on
    // again enables none of it.
    struct Going {
        Component* component;
        bool hooked;
    };
    std::pmr::vector<Going> going(&reusedMemory());
    for (SceneObject* o : order) {
        o->destroyPending_ = true;
        for (const auto& c : o->components_) {
            going.push_back({c.get(), c->created_ && !c->destroyPending_});
            c->destroyPending_ = true;
        }
    }
    for (const Going& g : going) {
        Component* comp = g.component;
        routines_.stopAll(*comp);
        timedCalls_.cancelAll(*comp);
        if (g.hooked) guard(*comp, [comp] { comp->onDestroy(); });
        failuresLogged_.erase(comp->serial());
    }
    std::unique_ptr<SceneObject> owned = detach(object);
    owned.reset();
}

SceneObject* Engine::instantiate(std::string_view templatePath, SceneObject* parent) {
    auto doc = Assets::load<Document>(templatePath);
    if (!doc) {
        Log::error("No template at '" + std::string(templatePath) + "'");
        return nullptr;
    }
    return instantiate(*doc, parent);
}

// ---------------------------------------------------------------- scenes

Scene& Engine::createScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    sceneList_.push_back(std::move(scene));
    return *sceneList_.back();
}

void Engine::unloadScene(Scene& scene) {
    while (!scene.roots.empty()) destroyNow(*scene.roots.back());
    flushDestroyed();
    if (&scene == persistent_) return;
    auto it = std::find_if(sceneList_.begin(), sceneList_.end(), [&scene](const auto& s) { return s.get() == &scene; });
    if (active_ == &scene) active_ = nullptr;
    if (it != sceneList_.end()) sceneList_.erase(it);
}

} // namespace platform
