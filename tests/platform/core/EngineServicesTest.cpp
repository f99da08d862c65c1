/*
 * Checks that loaded assets belong to the current resource root, and that assets and random state
 * belong to one engine. Both tests write a number into the same resource names and read it back
 * through Assets, so the number tells which root or which load answered. The engines are locals of
 * the test bodies, so the fixture's backend and first root outlive them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DataAsset.h"
#include "platform/core/Describe.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
struct ServiceStats : DataAsset {
    int power = 0;
    static void describe(DataAssetDescribe<ServiceStats>& d) { d.field("power", &ServiceStats::power); }
};

void writeStats(const TempResources& res, int power) {
    res.write("Data/Stats.json", R"({"type": "ServiceStats", "fields": {"power": )" + std::to_string(power) + "}}");
    res.write("Scenes/One.json", R"({"objects": [{"name": "from root )" + std::to_string(power) + R"("}]})");
}
} // namespace

// What one engine loads and draws is its own: a test's engine starts clean and ends clean.
class EngineServicesTest : public ::testing::Test {
protected:
    // The name has to match the "type" text that writeStats puts into the JSON.
    EngineServicesTest() { DataAssetRegistry::add<ServiceStats>("ServiceStats"); }
    HeadlessBackend backend;
    TempResources first;
};

TEST_F(EngineServicesTest, MovingTheResourceRootDropsTheAssetsLoadedFromTheOldOne) {
    Engine engine(backend);
    writeStats(first, 1);
    ASSERT_TRUE(Assets::dataAsset<ServiceStats>("Data/Stats"));
    EXPECT_EQ(Assets::dataAsset<ServiceStats>("Data/Stats")->power, 1);
    EXPECT_EQ(Assets::load<Document>("Scenes/One")->root["objects"][0]["name"], "from root 1");
    {
        TempResources second;
        writeStats(second, 2);
        EXPECT_EQ(Assets::dataAsset<ServiceStats>("Data/Stats")->power, 2);
        EXPECT_EQ(Assets::load<Document>("Scenes/One")->root["objects"][0]["name"], "from root 2");
    }
    // The second root has gone out of scope, so the same name must read the first file again and
    // not the 2 loaded a moment ago.
    EXPECT_EQ(Assets::dataAsset<ServiceStats>("Data/Stats")->power, 1);
}

TEST_F(EngineServicesTest, ANewEngineHasNoneOfTheLastOnesAssetsOrRandomState) {
    writeStats(first, 1);
    float firstDraw = 0;
    {
        Engine engine(backend);
        firstDraw = Random::value();
        Assets::dataAsset<ServiceStats>("Data/Stats")->power = 99; // shared objects that game code may change
        Random::seed(12345);
    }
    // Assets left over from the first engine would give 99 here, and a generator left over would
    // go on from the seed 12345 instead of repeating the first draw.
    Engine engine(backend);
    EXPECT_EQ(Assets::dataAsset<ServiceStats>("Data/Stats")->power, 1);
    EXPECT_EQ(Random::value(), firstDraw);
}
