#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/ReusedMemory.h"
#include "platform/core/SceneObjectList.h"

namespace platform {

class Engine;
class SceneObject;
struct Document;

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool persistent = false;
    SceneObjectList roots{&reusedMemory()}; // changed by the engine only
    Scene();
    ~Scene();
};

// A scene loading in the background. Its progress holds at 0.9 until activation is allowed;
// the switch then happens at the end of that frame. A load that cannot be made (no such scene)
// is done at once, without a switch.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowActivation = false;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    int stage_ = 0;
    std::shared_ptr<const Document> document_;
    float progress_ = 0;
    bool done_ = false;
};

// Scenes in a build list, addressed by index or name; documents under "Scenes/" + name.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int indexOf(std::string_view name) const;

    // The switch takes effect at the end of the frame.
    void load(int buildIndex);
    void load(std::string_view name);
    std::shared_ptr<AsyncSceneLoad> loadAsync(int buildIndex);
    // Loads a scene at once (start-up and tests); false when it cannot be found.
    bool loadNow(int buildIndex);

    std::string activeName() const;
    int activeIndex() const;

    // Called at every switch, once the scenes it leaves are destroyed and before the next one's
    // objects are made: whoever keeps handles into a scene can forget the ones that went.
    void addUnloadListener(Callback<> listener);

    void endFrame();

private:
    bool switchTo(int buildIndex, const Document* doc);
    Engine& engine_;
    std::vector<std::string> buildList_;
    int pending_ = -1;
    std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
    std::vector<Callback<>> unloadListeners_;
};

// Scene management as game code calls it, on the current engine.
class Scenes {
public:
    static void load(int buildIndex);
    static void load(std::string_view name);
    static std::shared_ptr<AsyncSceneLoad> loadAsync(int buildIndex);
    static std::string activeName();
    static int activeIndex();
};

} // namespace platform
