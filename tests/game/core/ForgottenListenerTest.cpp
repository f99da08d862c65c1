/*
 * Joins a component to eight kinds of callback in turn, fires each kind, destroys the component
 * without leaving and fires again. Each Case pairs a join, which registers the listener, with a
 * tell, which makes the sender call it once. The loop at the end runs the cases against the same
 * unit, game manager, stats, skeleton and button, with a fresh listener for each.
 */
#include <functional>
#include <memory>

#include "GameManager.h"
#include "Player/PlayerStateData.h"
#include "game/unit/UnitFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Button.h"

using namespace platform;

namespace {
// A component that joins as every kind of listener the game has and never leaves.
struct Forgetful : Component, GameManager::IOnGameLevelChangeCallback, PlayerStateData::IOnPlayerDeadCallback {
    // Points at the counter of the current pass of the test's loop, which outlives the listener;
    // it must be set before the first telling.
    int* heard = nullptr;
    void Hear() { ++*heard; }
    void HearValue(float) { ++*heard; }
    void HearChange(float, float) { ++*heard; }
    void HearStat(int) { ++*heard; }
    void OnGameLevelChange(int, int) override { ++*heard; }
    void OnPlayerDead() override { ++*heard; }
};

constexpr const char* kTable = R"({"Hero": {"ID": "Hero", "UnitType": "Player", "Properties": [
    {"Type": "MaxHealth", "FuncValue": "100"}, {"Type": "MoveSpeed", "FuncValue": "1"}]}})";
} // namespace

// Whoever keeps a listener may outlive it: a listener destroyed without leaving is never called
// again, whatever the kind (under the sanitizers, a call would be a use after free).
class ForgottenListenerTest : public UnitTest {
protected:
    void SetUp() override {
        useTable(kTable);
        unit = makeUnit("Hero");
        unit->ReLive();
        game = make("game").addComponent<GameManager>();
        stats = std::make_shared<PlayerStateData>();
        skeleton = make("skeleton").addComponent<SkeletonAnimation>();
        skeleton->addAnimation({"walk", {}, 0, 0.25f, {}});
        button = make("button").addComponent<Button>();
    }
    UnitInfo* unit = nullptr;
    GameManager* game = nullptr;
    std::shared_ptr<PlayerStateData> stats;
    SkeletonAnimation* skeleton = nullptr;
    Button* button = nullptr;
    // Shared by the cases, so that two tellings in a row bring different values: the health
    // resource gets 51 and then 50, the game level 3 and then 2.
    int told = 0; // a new value for each telling
};

TEST_F(ForgottenListenerTest, ADestroyedListenerIsNeverCalledAgain) {
    struct Case {
        const char* kind;
        std::function<void(Forgetful&)> join;
        std::function<void()> tell;
    };
    const Case cases[] = {
        {"a property's change callback",
         [this](Forgetful& f) {
             unit->SetCallBack(PropertyType::MoveSpeed, {&f, &Forgetful::HearChange});
         },
         [this] { (*unit)[PropertyType::MoveSpeed].SetAddValue(static_cast<float>(++told)); }},
        {"a resource's callback",
         [this](Forgetful& f) {
             unit->SetCallBack(ResourceType::Health, {&f, &Forgetful::HearValue});
         },
         [this] { unit->SetResource(ResourceType::Health, static_cast<float>(50 + ++told % 2)); }},
        {"a unit's death action",
         [this](Forgetful& f) {
             unit->SetDeadAction({&f, &Forgetful::Hear});
         },
         [this] {
             // Revived first, so that the unit can die anew; the 1000 taken is far beyond its
             // MaxHealth of 100.
             unit->ReLive();
             unit->AddLife(-1000);
         }},
        {"a game-level listener", [](Forgetful& f) { GameManager::AddOnGameLevelChangeCallback(&f); },
         [this] { game->SetCurrentGameLevel(2 + ++told % 2); }},
        {"a dead-state listener", [](Forgetful& f) { PlayerStateData::AddOnPlayerDeadCallback(&f); },
         [this] {
             // Up to 1 first, so that each telling is a new step from alive to dead.
             stats->SetHealth(1);
             stats->SetHealth(0);
         }},
        {"a stat's change event",
         [this](Forgetful& f) {
             stats->OnHealthChange = {&f, &Forgetful::HearStat};
         },
         [this] { stats->SetHealth(++told); }},
        {"an animation's completion",
         [this](Forgetful& f) {
             // Looping, so that the animation completes again after the listener is gone; the 0.25
             // s of a telling cover one completion.
             skeleton->state().setAnimation(0, "walk", true)->onComplete = {f, [&f](TrackEntry&) { f.Hear(); }};
         },
         [this] { runUntil(backend.runTime() + 0.25); }},
        {"a button's listener",
         [this](Forgetful& f) {
             button->onClick.addListener({f, [&f] { f.Hear(); }});
         },
         [this] { button->onClick.invoke(*button); }},
    };
    LogCapture log; // a battle manager without an enemy registry says so
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int heard = 0;
        SceneObject& listener = make("listener");
        Forgetful& f = *listener.addComponent<Forgetful>();
        f.heard = &heard;
        c.join(f);
        frames(1);
        c.tell();
        // Shows that the join worked; without this, a listener that was never registered would
        // pass the second check too.
        EXPECT_EQ(heard, 1);
        engine->destroy(listener);
        // The frame lets the destruction finish before the second telling.
        frames(1);
        c.tell();
        EXPECT_EQ(heard, 1);
    }
}
