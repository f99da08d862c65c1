#include "GameSession.h"

#include <cstdio>

#include "platform/core/Resources.h"

using namespace platform;

bool GameSession::start(Engine& engine, const std::string& scene) {
    auto text = Resources::text("Settings/Scenes");
    std::vector<std::string> names;
    try {
        if (!text) throw std::runtime_error("the resource Settings/Scenes is missing");
        auto j = JsonValue::parse(*text);
        names = j.at("scenes").get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shardline: cannot read the scene list: %s\n", e.what());
        return false;
    }
    engine.scenes().setBuildList(names);
    std::string name = scene.empty() ? kDefaultScene : scene;
    int index = engine.scenes().indexOf(name);
    if (index < 0) {
        // The build list names scenes not made yet: only those with a document can be started.
        std::string known;
        for (const auto& n : names)
            if (Resources::find("Scenes/" + n, {".json"})) known += (known.empty() ? "'" : ", '") + n + "'";
        std::fprintf(stderr, "shardline: no scene named '%s' in the build list; the scenes to start in are %s\n",
                     name.c_str(), known.empty() ? "none" : known.c_str());
        return false;
    }
    if (!engine.scenes().loadNow(index)) {
        std::fprintf(stderr, "shardline: the scene '%s' cannot be loaded\n", name.c_str());
        return false;
    }
    return true;
}
