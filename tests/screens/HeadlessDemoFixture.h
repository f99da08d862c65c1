#pragma once
#include <string>
#include <vector>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/headless/InputScript.h"
#include "support/EngineFixture.h"

// The game started in a scene of its build list with an input script, as
// `shardline --headless --seed S --scene NAME --input FILE` starts it, at 60 frames per second.
class HeadlessDemoTest : public EngineTest {
protected:
    void TearDown() override {
        // The tables are process-wide and the chapter keeps its level: other tests start clean.
        JsonAsset<Chapter>::Unload();
        JsonAsset<UnitData>::Unload();
        JsonAsset<Upgrade>::Unload();
    }

    // The text of a script of Resources/demo.
    static std::string demo(const std::string& name) { return platform::Resources::text("demo/" + name).value_or(""); }

    void play(const std::string& scene, const std::string& script, uint64_t seed) {
        ASSERT_FALSE(script.empty()) << "no input script";
        auto list = platform::Resources::text("Settings/Scenes");
        ASSERT_TRUE(list);
        engine->scenes().setBuildList(platform::JsonValue::parse(*list).at("scenes").get<std::vector<std::string>>());
        std::string error;
        auto timeline = platform::InputScript::parse(script, error);
        ASSERT_TRUE(timeline) << error;
        backend.schedule(*timeline);
        engine->random().seed(seed);
        ASSERT_TRUE(engine->scenes().loadNow(engine->scenes().indexOf(scene)));
    }

    // Runs to game time t, drawing only the last few frames, as a screenshot at t is taken.
    void runTo(double t) {
        backend.setShowingFrames(false);
        while (engine->clock().time() + 1e-6 < t) {
            backend.setShowingFrames(engine->clock().time() + platform::Clock::kMaxFrameSeconds + 1e-6 >= t);
            engine->runFrame();
        }
    }
};
