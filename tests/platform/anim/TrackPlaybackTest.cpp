/*
 * Plays known animations on a skeleton's tracks and checks what is drawn and when events and
 * completions reach their handlers. A test sets an entry through state(), hangs handlers on the
 * entry it gets back, then lets engine frames pass, or calls update() directly to choose the step
 * length. Handlers write to the test's locals by reference, so those locals must outlive the
 * updates that can call them. The first engine frame does not advance time: frame n shows the time
 * (n - 1) * 0.125 s.
 */
#include <stdexcept>

#include "SkeletonFixture.h"

using namespace platform;

TEST_F(SkeletonTest, CompletesOnceForASingleRunAndAtTheEndOfEveryLoop) {
    int walkRuns = 0, hitRuns = 0;
    skeleton->state().setAnimation(0, "walk", true)->onComplete = {*skeleton, [&](TrackEntry&) { ++walkRuns; }};
    skeleton->state().setAnimation(1, "hit", false)->onComplete = {*skeleton, [&](TrackEntry&) { ++hitRuns; }};
    // At 0.375 s the walk is one frame short of its 0.5 s. By 1.5 s it has ended at 0.5, 1.0 and
    // 1.5, the single hit just once at 0.5.
    runUntil(0.375);
    EXPECT_EQ(walkRuns, 0);
    runUntil(0.5);
    EXPECT_EQ(walkRuns, 1);
    EXPECT_EQ(hitRuns, 1);
    runUntil(1.5);
    EXPECT_EQ(walkRuns, 3);
    EXPECT_EQ(hitRuns, 1);
    // The single run stays on its track, holding its last frame.
    ASSERT_TRUE(skeleton->state().current(1));
    EXPECT_EQ(shown(1), "Img/T/hit_1");
}

TEST_F(SkeletonTest, FramesShowInTurnAndHigherTracksDrawOnTop) {
    skeleton->state().setAnimation(0, "walk", true);
    std::vector<std::string> seen;
    // The five frames fall on 0, 0.125, 0.25, 0.375 and 0.5 s; the last is the end of the run and
    // wraps to walk_0.
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(drawnSprites().at(0));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Img/T/walk_0", "Img/T/walk_1", "Img/T/walk_2", "Img/T/walk_3",
                                              "Img/T/walk_0"}));
    skeleton->state().setAnimation(2, "hit", false); // track 1 stays empty
    frames(1);
    EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"Img/T/walk_1", "Img/T/hit_0"}));
    skeleton->state().setAnimation(0, "pose", true); // shows nothing
    // The hit has now advanced to 0.25 s, the start of the second of its two 0.25 s sprites, so
    // hit_1 is due. The frameless pose replaces the walk and adds no drawing.
    frames(1);
    EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"Img/T/hit_1"}));
}

// Both entries leave before their end: the walk goes at 0.375 of its 0.5 s, and the hit, which
// would end at 0.875, is cleared at 0.75.
TEST_F(SkeletonTest, AReplacedOrClearedEntryCompletesNoMore) {
    int walkRuns = 0, hitRuns = 0;
    auto walk = skeleton->state().setAnimation(0, "walk", true);
    walk->onComplete = {*skeleton, [&](TrackEntry&) { ++walkRuns; }};
    runUntil(0.375);
    skeleton->state().setAnimation(0, "hit", false)->onComplete = {*skeleton, [&](TrackEntry&) { ++hitRuns; }};
    runUntil(0.75);
    skeleton->state().clearTrack(0);
    runUntil(2);
    EXPECT_EQ(walkRuns, 0);
    EXPECT_EQ(hitRuns, 0);
    EXPECT_FALSE(skeleton->state().current(0));
    EXPECT_TRUE(drawnSprites().empty());
    EXPECT_EQ(walk->animationName(), "walk"); // a kept handle stays readable
}

TEST_F(SkeletonTest, AHandlerMaySetTheNextAnimationOfItsOwnTrack) {
    std::vector<std::string> calls;
    auto hit = skeleton->state().setAnimation(0, "hit", false);
    auto noteWalk = [&](TrackEntry& w) { calls.push_back("complete " + w.animationName()); };
    auto walkNext = [&](TrackEntry& e) {
        calls.push_back("complete " + e.animationName());
        skeleton->state().setAnimation(0, "walk", true)->onComplete = {*skeleton, noteWalk};
    };
    hit->onComplete = {*skeleton, walkNext};
    runUntil(0.5);
    auto walk = skeleton->state().current(0);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->animationName(), "walk");
    EXPECT_EQ(walk->trackTime(), 0); // starts with the next update
    EXPECT_EQ(shown(), "Img/T/walk_0");
    // The walk took over at 0.5 with its own time at 0, so its first loop ends at 1.
    runUntil(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete hit", "complete walk"}));
}

TEST_F(SkeletonTest, AnEventHandlerThatClearsItsTrackEndsTheRun) {
    std::vector<std::string> calls;
    auto hit = skeleton->state().setAnimation(0, "hit", false);
    auto noteAndClear = [&](TrackEntry&, const AnimationEvent& e) {
        calls.push_back(e.name);
        if (e.name == "strike") skeleton->state().clearTrack(0);
    };
    hit->onEvent = {*skeleton, noteAndClear};
    hit->onComplete = {*skeleton, [&](TrackEntry&) { calls.push_back("complete"); }};
    // The clear happens at 0.25 inside this update, which must then drop the rest of the run:
    // "done" and the completion at 0.5.
    skeleton->state().update(1); // one update over the whole run (the engine's frames are shorter)
    EXPECT_EQ(calls, (std::vector<std::string>{"swing", "strike"}));
}

TEST_F(SkeletonTest, EventsAndCompletionsComeInTimeOrderWhateverTheUpdateLength) {
    for (float updateSeconds : {0.125f, 0.25f, 1.0f}) {
        SCOPED_TRACE(updateSeconds);
        std::vector<std::string> calls;
        // Replaces the entry of the previous pass before time moves, as that entry's handlers
        // refer to a list that no longer exists.
        auto hit = skeleton->state().setAnimation(0, "hit", true);
        hit->onEvent = {*skeleton, [&](TrackEntry&, const AnimationEvent& e) { calls.push_back(e.name); }};
        hit->onComplete = {*skeleton, [&](TrackEntry&) { calls.push_back("complete"); }};
        for (float t = 0; t < 1; t += updateSeconds) skeleton->state().update(updateSeconds);
        // One second holds two runs of 0.5 s. At a loop point "done" and the completion of the old
        // run come before "swing" of the new one, so the last "swing", at exactly 1 s, belongs to
        // the third run.
        EXPECT_EQ(calls, (std::vector<std::string>{"swing", "strike", "done", "complete", "swing", "strike", "done",
                                                   "complete", "swing"}));
    }
}

TEST_F(SkeletonTest, ASingleRunReportsItsEventsOnce) {
    std::vector<std::string> calls;
    auto note = [&](TrackEntry&, const AnimationEvent& e) { calls.push_back(e.name); };
    skeleton->state().setAnimation(0, "hit", false)->onEvent = {*skeleton, note};
    runUntil(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"swing", "strike", "done"}));
}

TEST_F(SkeletonTest, TimeScalesOfTheEntryTheSkeletonAndTheGameMultiply) {
    struct Case {
        float skeletonScale, entryScale, gameScale;
        int runsInOneSecond;
    };
    // The product of the scales, divided by the 0.5 s run, gives the count: 0.5 * 4 * 1 plays 2 s
    // of walk, so 4 runs. A product of zero or less completes nothing.
    const Case cases[] = {
        {1, 1, 1, 2}, {1, 2, 1, 4}, {0.5f, 1, 1, 1}, {0.5f, 4, 1, 4}, {1, 1, 0, 0}, {1, 0, 1, 0}, {-1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skeletonScale << " " << c.entryScale << " " << c.gameScale);
        int runs = 0;
        skeleton->timeScale = c.skeletonScale;
        auto walk = skeleton->state().setAnimation(0, "walk", true);
        walk->timeScale = c.entryScale;
        walk->onComplete = {*skeleton, [&](TrackEntry&) { ++runs; }};
        Time::setTimeScale(c.gameScale);
        // The limit is relative to the backend's run time because the cases follow one another in
        // the same engine.
        runUntil(backend.runTime() + 1);
        EXPECT_EQ(runs, c.runsInOneSecond);
    }
}

TEST_F(SkeletonTest, UnknownNamesThrowWithTheName) {
    auto walk = skeleton->state().setAnimation(0, "walk", true);
    try {
        skeleton->state().setAnimation(0, "jump", true);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'jump'"), std::string::npos);
    }
    // A name that is not found must throw before the track is touched, so the old entry is still
    // playing.
    EXPECT_EQ(skeleton->state().current(0), walk);
    EXPECT_THROW(skeleton->state().setAnimation(-1, "walk", true), std::invalid_argument);
    EXPECT_THROW(skeleton->setSkin("Gold"), std::invalid_argument);
}

TEST_F(SkeletonTest, AHandlerMayReplaceOrClearItselfOnItsEntry) {
    std::vector<std::string> calls;
    auto walk = skeleton->state().setAnimation(0, "walk", true);
    auto second = [&](TrackEntry& again) {
        calls.push_back("second");
        again.onComplete = nullptr;
    };
    auto first = [&](TrackEntry& e) {
        calls.push_back("first");
        // Overwrites the callback that is running at this moment. The new one waits for the next
        // loop end and is not called for this completion.
        e.onComplete = {*skeleton, second};
    };
    walk->onComplete = {*skeleton, first};
    auto hit = skeleton->state().setAnimation(1, "hit", true);
    hit->onComplete = {*skeleton, [&](TrackEntry&) { calls.push_back("kept"); }};
    runUntil(2);
    // Both loops end together at 0.5, 1, 1.5 and 2 s, and track 0 reports before track 1. After
    // "second" empties the walk's callback, the last two ends leave "kept" alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "kept", "second", "kept", "kept", "kept"}));
    EXPECT_FALSE(walk->onComplete);
    EXPECT_TRUE(hit->onComplete);
}
