/*
 * Replaces the current scenes with one from the build list. load only notes an index and loadAsync
 * queues an operation; endFrame moves the queued operations on and then makes at most one switch,
 * while loadNow switches within the call. Every switch runs through switchTo, which unloads the
 * old scenes, tells the listeners, then creates and fills the new scene. Scenes forwards to the
 * manager of the current Engine.
 */
#include "platform/core/Scenes.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

Scene::Scene() = default;
Scene::~Scene() = default;

int SceneManager::indexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

void SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error("No scene with build index " + std::to_string(buildIndex));
        return;
    }
    // There is one slot: a later load in the same frame replaces this one, while a refused index
    // leaves it as it was.
    pending_ = buildIndex;
}

void SceneManager::load(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        Log::error("No scene named '" + std::string(name) + "' in the build list");
        return;
    }
    pending_ = index;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->buildIndex_ = buildIndex;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error("No scene with build index " + std::to_string(buildIndex));
        op->done_ = true; // nothing is coming: whoever waits for it must not wait for ever
        return op;
    }
    // The caller and the queue share the operation, which waits until allowActivation is set.
    async_.push_back(op);
    return op;
}

bool SceneManager::loadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error("No scene with build index " + std::to_string(buildIndex));
        return false;
    }
    return switchTo(buildIndex, nullptr);
}

std::string SceneManager::activeName() const {
    Scene* s = engine_.activeScene();
    return s ? s->name : std::string();
}

int SceneManager::activeIndex() const {
    Scene* s = engine_.activeScene();
    return s ? s->buildIndex : -1;
}

bool SceneManager::switchTo(int buildIndex, const Document* preloaded) {
    const std::string& name = buildList_[buildIndex];
    // Keeps a document loaded here alive until populateScene is through; a preloaded one is held
    // by the caller.
    std::shared_ptr<const Document> doc;
    if (!preloaded) {
        doc = Assets::load<Document>("Scenes/" + name);
        // Checked before anything is unloaded, so a failed load leaves the current scene in place.
        if (!doc) {
            Log::error("The scene '" + name + "' cannot be loaded");
            return false;
        }
        preloaded = doc.get();
    }
    // One scene at a time: every loaded scene but the persistent set goes.
    std::vector<Scene*> old;
    for (const auto& s : engine_.loadedScenes())
        if (!s->persistent) old.push_back(s.get());
    for (Scene* s : old) engine_.unloadScene(*s);
    std::erase_if(unloadListeners_, [](const Callback<>& listener) { return !listener; });
    // Walks a copy, as a listener may add another, which is then first called at the next switch.
    // One that throws a std::exception is logged and the rest still run.
    for (const auto& listener : std::vector(unloadListeners_)) {
        try {
            listener();
        } catch (const std::exception& e) {
            Log::error(std::string("A scene unload listener failed: ") + e.what());
        }
    }
    Scene& scene = engine_.createScene(name, buildIndex);
    engine_.setActiveScene(scene);
    engine_.populateScene(scene, *preloaded);
    return true;
}

void SceneManager::addUnloadListener(Callback<> listener) {
    if (std::find(unloadListeners_.begin(), unloadListeners_.end(), listener) == unloadListeners_.end())
        unloadListeners_.push_back(std::move(listener));
}

void SceneManager::endFrame() {
    // Background loads read and parse their document over a few frames, then wait at 0.9.
    for (auto& op : async_) {
        if (op->done_) continue;
        // Takes three calls: 0.3, then the document and 0.6, then 0.9 with stage_ at 3, so a load
        // already allowed can switch in its third call.
        switch (op->stage_) {
        case 0: op->progress_ = 0.3f; break;
        case 1:
            op->document_ = Assets::load<Document>("Scenes/" + buildList_[op->buildIndex_]);
            op->progress_ = 0.6f;
            break;
        default: op->progress_ = 0.9f; break;
        }
        if (op->stage_ < 3) ++op->stage_;
    }
    int target = pending_;
    // Cleared before the switch, so a load asked for during it is kept for the next endFrame.
    pending_ = -1;
    // The copy keeps the operation reachable even if the switch adds to async_. Of several ready
    // ones the first queued goes; the others wait.
    std::shared_ptr<AsyncSceneLoad> activating;
    for (auto& op : async_)
        if (!op->done_ && op->stage_ >= 3 && op->allowActivation) {
            activating = op;
            break;
        }
    // A plain load goes first; a ready background load stays queued and replaces that scene at a
    // later endFrame.
    if (target >= 0) {
        switchTo(target, nullptr);
    } else if (activating) {
        if (!activating->document_) {
            Log::error("The scene '" + buildList_[activating->buildIndex_] + "' cannot be loaded");
        } else {
            switchTo(activating->buildIndex_, activating->document_.get());
        }
        activating->progress_ = 1;
        // Set even when the document was missing, so that whoever waits goes on.
        activating->done_ = true;
    }
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](const auto& op) { return op->done_; }), async_.end());
}

void Scenes::load(int buildIndex) { Engine::current().scenes().load(buildIndex); }
void Scenes::load(std::string_view name) { Engine::current().scenes().load(name); }
std::shared_ptr<AsyncSceneLoad> Scenes::loadAsync(int buildIndex) {
    return Engine::current().scenes().loadAsync(buildIndex);
}
std::string Scenes::activeName() { return Engine::current().scenes().activeName(); }
int Scenes::activeIndex() { return Engine::current().scenes().activeIndex(); }

} // namespace platform
