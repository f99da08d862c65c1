/*
 * Checks a loader that serves both templates and plain assets, at once or in the background, from
 * files written to temporary resources. Load returns its result directly, or null when the path
 * holds nothing. LoadAsync hands the result to a callback bound to an owner object, in a later
 * frame.
 */
#include "ResourceManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

class ResourceManagerTest : public EngineTest {
protected:
    // The base class must have the engine ready once it is constructed, since make() is called
    // here.
    ResourceManagerTest() {
        res.write("Crate.json", R"({"objects": [{"name": "Crate"}]})");
        res.sprite("Img/Flag");
        loader = make("ResourceManager").addComponent<ResourceManager>();
    }
    TempResources res;
    ResourceManager* loader = nullptr;
};

TEST_F(ResourceManagerTest, ATemplateComesBackAsANewObjectEachTimeAndAnyOtherAssetAsLoaded) {
    SceneObject* first = loader->Load<SceneObject>("Crate");
    SceneObject* second = loader->Load<SceneObject>("Crate");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Crate");
    EXPECT_EQ(first->scene(), engine->activeScene());
    // Both calls must give the same shared sprite, unlike the two crates above.
    EXPECT_EQ(loader->Load<Sprite>("Img/Flag"), Assets::load<Sprite>("Img/Flag"));

    LogCapture log;
    EXPECT_EQ(loader->Load<SceneObject>("Nothing"), nullptr);
    EXPECT_EQ(loader->Load<Sprite>("Img/Nothing"), nullptr);
    EXPECT_EQ(log.lines().size(), 0u); // a missing path is no error
}

TEST_F(ResourceManagerTest, ABackgroundLoadHandsItsResultOverInALaterFrame) {
    SceneObject* made = nullptr;
    SpriteRef sprite;
    SceneObject& owner = make("owner");
    loader->LoadAsync<SceneObject>("Crate", {owner, [&made](SceneObject* o) { made = o; }});
    loader->LoadAsync<Sprite>("Img/Flag", {owner, [&sprite](SpriteRef s) { sprite = std::move(s); }});
    EXPECT_EQ(made, nullptr); // not inside the call
    frames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Crate");
    EXPECT_NE(sprite, nullptr);
}

TEST_F(ResourceManagerTest, ABackgroundLoadWithNobodyToTakeItsResultSaysSo) {
    LogCapture log;
    // The call accepts an empty callback; the lost result shows only as an error in the log.
    loader->LoadAsync<Sprite>("Img/Flag", {});
    frames(2);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "ResourceManager: the load of 'Img/Flag' has nobody to hand its result to"));
}
