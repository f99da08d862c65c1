/*
 * Checks how sprite settings are put together on loading: defaults first, then the folder's
 * settings file, then the sprite's own file. The resources and settings are written before the
 * load that reads them.
 */
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "support/TempResources.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SpriteSettingsTest, FolderSettingsThenTheSpritesOwn) {
    TempResources res;
    AssetCache assets;
    res.sprite("Img/Hero/Idle", 64, 128);
    res.sprite("Img/Hero/Shadow", 64, 32);
    res.sprite("Img/Plain", 50, 50);
    res.write("Img/Hero/sprites.json", R"({"pixelsPerUnit": 64})");
    // Sets the pivot alone, so Shadow keeps the folder's 64 pixels per unit: 64 / 64 = 1 wide and
    // 32 / 64 = 0.5 high.
    res.write("Img/Hero/Shadow.sprite.json", R"({"pivot": [0.5, 1]})");

    auto idle = assets.load<Sprite>("Img/Hero/Idle");
    auto shadow = assets.load<Sprite>("Img/Hero/Shadow");
    auto plain = assets.load<Sprite>("Img/Plain");
    ASSERT_TRUE(idle && shadow && plain);
    EXPECT_EQ(idle->worldSize(), (Vec2{1, 2}));
    EXPECT_EQ(idle->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(shadow->worldSize(), (Vec2{1, 0.5f}));
    EXPECT_EQ(shadow->pivot, (Vec2{0.5f, 1}));
    // No settings file covers this sprite, so it has the default of 100.
    EXPECT_EQ(plain->pixelsPerUnit, 100);
}

TEST(SpriteSettingsTest, BadSettingsAreLoggedAndTheDefaultsKept) {
    TempResources res;
    AssetCache assets;
    res.sprite("Img/A");
    res.sprite("Img/B");
    res.write("Img/A.sprite.json", R"({"pixelsPerUnit": 0})");
    res.write("Img/B.sprite.json", R"({"pivot": ["left", 0]})");
    LogCapture log;
    auto a = assets.load<Sprite>("Img/A");
    auto b = assets.load<Sprite>("Img/B");
    // A bad settings file costs only the settings; the sprite itself still loads.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pixelsPerUnit, 100);
    EXPECT_EQ(b->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "'Img/A.sprite' need a positive pixelsPerUnit"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "'Img/B.sprite' are not valid"));
}
