/*
 * Reads the scene names from a JSON resource, hands them to the engine as its build list, then
 * loads the requested scene or the first one. Failures are reported on stderr and returned as
 * false.
 */
#include "GameSession.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Resources.h"

using namespace platform;

namespace {
// The build index a --scene value names: a scene's name, or its index in digits.
int sceneIndex(const SceneManager& scenes, const std::string& scene) {
    // Names win over indices: a scene called "2" is found here before "2" is read as a number.
    if (int byName = scenes.indexOf(scene); byName >= 0) return byName;
    // The empty check is needed because all_of holds for an empty string; four digits at most keep
    // stoi within int. With 3 scenes "2" gives 2, while "3" gives -1.
    bool digits = !scene.empty() && scene.size() <= 4 &&
                  std::all_of(scene.begin(), scene.end(), [](char c) { return c >= '0' && c <= '9'; });
    int count = static_cast<int>(scenes.buildList().size());
    if (digits && std::stoi(scene) < count) return std::stoi(scene);
    return -1;
}
} // namespace

bool GameSession::start(Engine& engine, const std::optional<std::string>& scene) {
    auto text = Resources::text("Settings/Scenes");
    std::vector<std::string> names;
    try {
        if (!text) throw std::runtime_error("the resource Settings/Scenes is missing");
        auto j = JsonValue::parse(*text);
        names = j.at("scenes").get<std::vector<std::string>>();
        if (names.empty()) throw std::runtime_error("it names no scene");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shardline: cannot read the scene list: %s\n", e.what());
        return false;
    }
    engine.scenes().setBuildList(names);
    // Resolved after setBuildList, since sceneIndex searches that list. Only a given scene can
    // yield a negative index, so the error branch may dereference scene.
    int index = scene ? sceneIndex(engine.scenes(), *scene) : 0;
    if (index < 0) {
        // The build list may name scenes not made yet: only those with a document can be started.
        std::string known;
        for (const auto& n : names)
            if (Resources::find("Scenes/" + n, {".json"})) known += (known.empty() ? "'" : ", '") + n + "'";
        std::fprintf(stderr, "shardline: no scene named '%s' in the build list; the scenes to start in are %s\n",
                     scene->c_str(), known.empty() ? "none" : known.c_str());
        return false;
    }
    if (!engine.scenes().loadNow(index)) {
        std::fprintf(stderr, "shardline: the scene '%s' cannot be loaded\n", names[index].c_str());
        return false;
    }
    return true;
}
