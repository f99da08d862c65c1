// What a battle does over and over allocates nothing once warm: evaluating a unit's formulas
// again (the formula engine's own memory counted too), recording what sounded headless,
// queueing the character's delayed hits, telling listeners of a unit's changes, setting
// animations and flashing a drawer for the first time.
#include <string>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "ScheduleSystem.h"
#include "game/unit/UnitFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/render/MeshRenderer.h"
#include "support/AllocationCounting.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr int kRounds = 50;
} // namespace

TEST(WarmFormulaTest, TheEnginesMemoryIsCountedAndARepeatedFormulaAllocatesNothing) {
    // A formula never seen before: the engine compiles it, in memory the counter sees.
    const std::string formula = "Max(1, lv * 2.75) + (typeof warmRuns == 'number' ? 0 : 0)";
    const AllocationCount first = countAllocations([&] { FormulaEvaluator::ParseFloat(formula, "lv", 3); });
    EXPECT_GT(first.count, 0);
    FormulaEvaluator::Parse("warmRuns = 0", "lv", 1);
    const std::string counting = "(warmRuns += 1, lv / 3)"; // a result too long to be held in place
    float value = 0;
    for (int lv : {1, 2, 1, 2}) value = FormulaEvaluator::ParseFloat(counting, "lv", static_cast<float>(lv));
    AllocationCount made = countAllocations([&] {
        for (int i = 0; i < kRounds; ++i) {
            value = FormulaEvaluator::ParseFloat(counting, "lv", static_cast<float>(1 + i % 2));
            FormulaEvaluator::ParseFloat(formula, "lv", 3);
        }
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_FLOAT_EQ(value, 2.0f / 3);
    // Every evaluation ran the formula again.
    EXPECT_EQ(FormulaEvaluator::Parse("warmRuns", "lv", 1), std::to_string(4 + kRounds));
}

TEST(WarmAudioLogTest, RecordingVoicesAndClipsHeardBeforeAllocatesNothing) {
    HeadlessAudio audio;
    const int voice = audio.createVoice("a voice with a long name");
    const AudioClip shot{"Audio/a clip with a long path", "", 0.1f, 22050, 1};
    auto sound = [&](int n) {
        for (int i = 0; i < n; ++i) {
            audio.playOneShot(voice, shot, 1);
            audio.play(voice, shot, false, 1);
            audio.setTime(i);
            audio.stop(voice);
        }
    };
    sound(1);
    AllocationCount made = countAllocations([&] { sound(static_cast<int>(HeadlessAudio::kKeptEvents)); });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_EQ(audio.events().size(), HeadlessAudio::kKeptEvents);
    EXPECT_EQ(audio.events().back().voice, "a voice with a long name");
    EXPECT_EQ(audio.playCount("Audio/a clip with a long path"), 2 * (HeadlessAudio::kKeptEvents + 1));
}

class WarmPlayTest : public EngineTest {};

// Each made anew, as the character ties its delayed hits to itself.
TEST_F(WarmPlayTest, DelayedActionsQueuedAndRunAllocateNothing) {
    ScheduleSystem schedule;
    SceneObject& owner = make("owner");
    int ran = 0;
    auto round = [&] {
        schedule.Delay(0.1f, {owner, [&ran] { ++ran; }}).Delay(0.2f, {owner, [&ran] { ++ran; }});
        for (int i = 0; i < 20; ++i) {
            frames(1);
            schedule.RunSchedule();
        }
    };
    round();
    AllocationCount made = countAllocations([&] {
        for (int i = 0; i < kRounds; ++i) round();
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_EQ(ran, 2 * (kRounds + 1));
}

TEST_F(WarmPlayTest, SettingAnimationsAndAFirstFlashAllocateNothing) {
    auto* skeleton = make("walker").addComponent<SkeletonAnimation>();
    for (const char* name : {"walk", "attack"}) skeleton->addAnimation({name, {}, 0.5f, 0, {}});
    auto* first = make("enemy").addComponent<MeshRenderer>();
    auto* second = make("enemy").addComponent<MeshRenderer>();
    skeleton->state().setAnimation(0, "walk", true);
    skeleton->state().setAnimation(0, "attack", false);
    AllocationCount made = countAllocations([&] {
        for (int i = 0; i < kRounds; ++i) skeleton->state().setAnimation(0, i % 2 ? "walk" : "attack", i % 2);
        first->material().setColor("_Tint", {1, 1, 1, 1});
        second->material().setColor("_Tint", {1, 0, 0, 1});
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_EQ(skeleton->state().current(0)->animationName(), "walk");
    EXPECT_EQ(second->material().getColor("_Tint"), (Color{1, 0, 0, 1}));
}

// As a hit tells the health bar, and an upgrade a property's listeners, with a listener that
// removes itself as it hears.
class WarmUnitTest : public UnitTest {};

TEST_F(WarmUnitTest, ChangesHeardByListenersAllocateNothing) {
    useTable(
        R"({"Hero": {"ID": "Hero", "UnitType": "Player", "Properties": [{"Type": "MaxHealth", "FuncValue": "100"}]}})");
    UnitInfo& unit = *makeUnit("Hero");
    PropertySet& set = unit.Set();
    SceneObject& hud = make("hud");
    int heard = 0;
    ResourceCallback onHealth(hud, [&heard](float) { ++heard; });
    PropertyCallback onMax(hud, [&heard](float, float) { ++heard; });
    ResourceCallback once;
    once = ResourceCallback(hud, [&](float) { set.RemoveCallBack(ResourceType::Health, once); });
    set.SetCallBack(ResourceType::Health, onHealth);
    set.SetCallBack(PropertyType::MaxHealth, onMax);
    auto round = [&](int i) {
        set.SetCallBack(ResourceType::Health, once);
        set.Set(ResourceType::Health, static_cast<float>(i % 50));
        set[PropertyType::MaxHealth].SetAddValue(static_cast<float>(i % 2));
    };
    round(1);
    AllocationCount made = countAllocations([&] {
        for (int i = 2; i < 2 + kRounds; ++i) round(i);
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_EQ(heard, 2 * (kRounds + 1));
}
