/*
 * Checks sequences: tweens placed on one shared timeline, with one clock and one completion for
 * the whole. Tests build a sequence through its handle, run frames of 1/60 s and look at the
 * objects moved, so 15 frames are a quarter second. A sequence takes tweens only until it begins
 * to play. Killing it, or the loss of all its targets, ends it without its completion.
 */
#include <functional>
#include <utility>

#include "platform/render/MaterialOwner.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr float kNear = 1e-4f;

// A component that owns a material, which is what a material tween accepts as its target.
struct TintedDrawer : Component, MaterialOwner {
    Material own;
    Material& material() override { return own; }
    Color tint() const { return own.getColor("_Tint"); }
};

// Owns a material but is no component, so a material tween has to refuse it.
struct LooseMaterial : MaterialOwner {
    Material own;
    Material& material() override { return own; }
};

// Runs an action in its frame step, as game code reacting to a hit does.
struct Starter : Component {
    std::function<void()> action;
    void onFrame() override {
        // The action is taken out before it runs, so it runs once and may itself set a new one.
        if (action) std::exchange(action, nullptr)();
    }
};
} // namespace

class SequenceTest : public EngineTest {
protected:
    void SetUp() override { frames(1); }
};

TEST_F(SequenceTest, HurtFlashTurnsRedAtOnceFadesOutAndARestartBeginsFromFullRed) {
    auto& enemy = make("enemy");
    auto* drawer = enemy.addComponent<TintedDrawer>();
    auto* starter = enemy.addComponent<Starter>();
    TweenSequence flash;
    int completions = 0;
    auto hurt = [&] {
        // The old flash has to be killed before its handle is replaced: a sequence plays on
        // without a handle and would fade the same tint alongside the new one.
        flash.kill();
        flash = Tweens::sequence();
        // A duration of 0 sets red in the frame the sequence starts; the fade behind it then takes
        // 0.25 s, or 15 frames.
        flash.append(Tweens::materialColor(*drawer, "_Tint", {1, 0, 0, 1}, 0))
            .append(Tweens::materialColor(*drawer, "_Tint", Color::clear(), 0.25f))
            .onComplete({enemy, [&] { ++completions; }});
    };
    frames(1);
    starter->action = hurt;
    frames(1);
    EXPECT_EQ(drawer->tint(), (Color{1, 0, 0, 1}));
    // 6 of the fade's 15 frames, so the alpha lies between its two ends.
    frames(6);
    EXPECT_LT(drawer->tint().a, 1);
    EXPECT_GT(drawer->tint().a, 0);
    EXPECT_FLOAT_EQ(drawer->tint().g, 0);

    starter->action = hurt; // a second hit during the flash
    frames(1);
    EXPECT_EQ(drawer->tint(), (Color{1, 0, 0, 1}));
    // One frame short of the fade's 15, counted from the restart; the next frame ends it.
    frames(14);
    EXPECT_GT(drawer->tint().a, 0);
    frames(1);
    EXPECT_EQ(drawer->tint(), Color::clear());
    EXPECT_EQ(completions, 1); // the killed flash never completed
    EXPECT_FALSE(flash.isActive());
}

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    auto& a = make("a");
    auto& b = make("b");
    auto& c = make("c");
    std::vector<std::string> ended;
    auto note = [&](std::string what) { return Callback<>{a, [&ended, what] { ended.push_back(what); }}; };
    TweenSequence s = Tweens::sequence();
    // A join starts together with the tween appended before it, and the next append starts where
    // the timeline ends so far. The insert runs past all of them, so the duration is 0.75 + 0.5 =
    // 1.25.
    s.append(Tweens::move(a, {1, 0, 0}, 0.5f).setEase(Ease::Linear).onComplete(note("a")))   // 0 .. 0.5
        .join(Tweens::move(b, {1, 0, 0}, 0.25f).setEase(Ease::Linear).onComplete(note("b"))) // 0 .. 0.25
        .append(Tweens::move(c, {1, 0, 0}, 0.5f).setEase(Ease::Linear))                      // 0.5 .. 1
        .insert(0.75f, Tweens::scale(a, 2, 0.5f).setEase(Ease::Linear))                      // 0.75 .. 1.25
        .onComplete(note("sequence"));
    EXPECT_FLOAT_EQ(s.duration(), 1.25f);

    frames(15); // 0.25 s
    EXPECT_NEAR(a.position().x, 0.5f, kNear);
    EXPECT_EQ(b.position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(c.position(), (Vec3{0, 0, 0}));
    c.setPosition({-1, 0, 0}); // c has not started: it will start from here
    frames(30);                // 0.75 s
    // Halfway through its own 0.5 s, c is halfway from -1 to 1.
    EXPECT_NEAR(c.position().x, 0, kNear);
    // The inserted scale begins at exactly this time, so nothing shows yet.
    EXPECT_EQ(a.localScale(), (Vec3{1, 1, 1}));
    frames(15); // 1 s
    EXPECT_NEAR(a.localScale().x, 1.5f, kNear);
    EXPECT_EQ(c.position(), (Vec3{1, 0, 0}));
    frames(15); // 1.25 s
    EXPECT_EQ(a.localScale(), (Vec3{2, 2, 2}));
    // Completions come in the order the tweens end, not the order they were added, and the
    // sequence's own comes last.
    EXPECT_EQ(ended, (std::vector<std::string>{"b", "a", "sequence"}));
    frames(10);
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(SequenceTest, KillingASequenceStopsAllOfItAndKillingOneTweenSkipsOnlyThatOne) {
    auto& a = make("a");
    auto& b = make("b");
    bool completed = false;
    Tween first = Tweens::move(a, {1, 0, 0}, 0.5f);
    TweenSequence s = Tweens::sequence();
    s.append(first).join(Tweens::move(b, {1, 0, 0}, 0.5f)).onComplete({b, [&] { completed = true; }});
    frames(6);
    // The killed tween stops where it is, while the sequence goes on with b and still completes.
    first.kill();
    Vec3 aStood = a.position();
    frames(30);
    EXPECT_EQ(a.position(), aStood);
    EXPECT_EQ(b.position(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(completed);

    completed = false;
    TweenSequence other = Tweens::sequence();
    other.append(Tweens::move(a, {5, 0, 0}, 0.5f)).onComplete({a, [&] { completed = true; }});
    frames(6);
    // Killing the sequence stops the tween inside it and drops the completion.
    other.kill();
    aStood = a.position();
    frames(60);
    EXPECT_EQ(a.position(), aStood);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(other.isActive());
}

TEST_F(SequenceTest, TheSequencesClockRulesItsTweensAndAnEmptySequenceEndsAtOnce) {
    auto& o = make();
    TweenSequence s = Tweens::sequence();
    // Real time is set on the sequence, not on the tween, and still carries the tween along while
    // the time scale is 0.
    s.append(Tweens::move(o, {1, 0, 0}, 0.5f)).setUpdateRealTime();
    bool emptyDone = false;
    TweenSequence empty = Tweens::sequence();
    empty.onComplete({o, [&] { emptyDone = true; }});
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(o.position(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(emptyDone); // its own clock stands still, but it has nothing to wait for
}

TEST_F(SequenceTest, TweensAndSequencesThatCannotBeFilledAreRefusedAndLogged) {
    LogCapture log;
    auto& o = make();
    Tween running = Tweens::move(o, {1, 0, 0}, 1);
    // After this frame the tween is already playing, so a sequence can no longer take it.
    frames(1);
    TweenSequence s = Tweens::sequence();
    s.append(running);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(running.isActive()); // it plays on by itself

    Tween shared = Tweens::scale(o, 2, 1);
    s.append(shared);
    TweenSequence second = Tweens::sequence();
    // The tween already belongs to the first sequence. The error counts in this test add up from
    // one check to the next.
    second.append(shared);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);

    // Starts the sequence, which closes it to the append below.
    frames(1);
    s.append(Tweens::scale(o, 3, 1));
    // A handle made this way stands for no sequence, so there is nothing to append to.
    TweenSequence never;
    never.append(Tweens::scale(o, 3, 1));
    EXPECT_EQ(log.count(LogLevel::Error), 4u);
    // Only the shared scale of 1 s was taken; the refused tweens added no time.
    EXPECT_NEAR(s.duration(), 1, kNear);
}

TEST_F(SequenceTest, AMaterialTweenNeedsAComponentThatOwnsTheMaterial) {
    LogCapture log;
    LooseMaterial loose;
    Tween t = Tweens::materialColor(loose, "_Tint", {1, 0, 0, 1}, 0.25f);
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(log.contains(LogLevel::Error, "A material tween of '_Tint' needs a component that owns the material"));
    frames(20);
    // The refused tween never wrote to the material.
    EXPECT_FALSE(loose.material().hasColor("_Tint"));
}

// As a single tween does when its target goes: nothing left to move, no completion.
TEST_F(SequenceTest, ASequenceWhoseTweensHaveNothingLeftToMoveEndsQuietly) {
    auto& first = make("first");
    auto& second = make("second");
    // Owns the completion and stays alive, so a count of 0 cannot come from a lost owner.
    auto& witness = make("witness");
    int completions = 0;
    // No handle is kept; the sequence plays all the same.
    Tweens::sequence()
        .append(Tweens::scale(first, 2, 0.5f))
        .append(Tweens::scale(second, 2, 0.5f))
        .onComplete({witness, [&completions] { ++completions; }});
    frames(5);
    engine->destroy(first);
    frames(5);
    EXPECT_EQ(engine->system<TweenSystem>().playingCount(), 1u); // the second still has its part to play
    engine->destroy(second);
    frames(2);
    EXPECT_EQ(engine->system<TweenSystem>().playingCount(), 0u);
    runUntil(2);
    EXPECT_EQ(completions, 0);
}
