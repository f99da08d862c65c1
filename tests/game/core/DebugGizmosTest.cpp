/*
 * Parses a small document, fills a scene with it and runs a few frames, then looks in the log and
 * the last draw lists for traces of the component.
 */
#include "DebugGizmos.h"
#include "platform/core/Document.h"
#include "support/EngineFixture.h"

using namespace platform;

class DebugGizmosTest : public EngineTest {};

// The editor's position marker loads from a document and in play draws and logs nothing.
TEST_F(DebugGizmosTest, AnObjectMarkedForTheEditorLoadsAndDrawsNothingInPlay) {
    auto doc = Document::parse("marked", R"({"objects": [
      {"name": "Spawn point", "position": [3, 4, 0], "components": [{"type": "DebugGizmos"}]},
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    ASSERT_NE(doc, nullptr);
    // Capturing starts before the scene is filled, so that messages from loading count as well as
    // those from the frames.
    LogCapture log;
    Scene& scene = engine->createScene("marked", 0);
    engine->setActiveScene(scene);
    engine->populateScene(scene, *doc);
    frames(3);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(scene.roots.size(), 2u);
    EXPECT_NE(scene.roots.front()->getComponent<DebugGizmos>(), nullptr);
    EXPECT_TRUE(backend.lastDraws().world.empty());
    EXPECT_TRUE(backend.lastDraws().ui.empty());
}
