/*
 * Checks skeleton animation through a running engine: skins, switching on and off, the link to the
 * drawer, completion handlers, and loading from templates and faulty data. A test sets animations
 * on numbered tracks, lets time run, and compares the track time and the sprites drawn. The
 * engine's time steps here are 0.125 seconds, which floating point holds exactly, so track times
 * are compared for equality. The last test needs no engine and checks the frame arithmetic of a
 * clip alone.
 */
#include <stdexcept>

#include "SkeletonFixture.h"
#include "platform/core/Log.h"

using namespace platform;

TEST_F(SkeletonTest, ASkinSwapsTheSpritesOfEveryAnimationAtOnce) {
    // A skin is a name and a list of replacements in sprite paths: "Img/T/walk_1" becomes
    // "Img/U/walk_1".
    skeleton->addSkin({"Blue", {{"Img/T/", "Img/U/"}}});
    skeleton->state().setAnimation(0, "walk", true);
    skeleton->state().setAnimation(1, "hit", true);
    runUntil(0.125);
    EXPECT_EQ(shown(0), "Img/T/walk_1");
    skeleton->setSkin("Blue");
    EXPECT_EQ(skeleton->skinName(), "Blue");
    // No frame runs between setSkin and these checks, so the swap must reach both tracks at once
    // and keep their current frames.
    EXPECT_EQ(shown(0), "Img/U/walk_1");
    EXPECT_EQ(shown(1), "Img/U/hit_0");
    runUntil(0.25);
    EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"Img/U/walk_2", "Img/U/hit_1"}));
    // The empty name takes the skin off and brings the original sprites back.
    skeleton->setSkin("");
    EXPECT_EQ(shown(0), "Img/T/walk_2");
}

TEST_F(SkeletonTest, ASkinWithoutTheSpritesIsLoggedAndDrawsNothing) {
    // Turns "Img/T/walk_0" into "Img/T/run_0", which does not exist.
    skeleton->addSkin({"Broken", {{"walk_", "run_"}}});
    skeleton->state().setAnimation(0, "walk", true);
    LogCapture log;
    skeleton->setSkin("Broken");
    EXPECT_TRUE(log.contains(LogLevel::Error, "no sprite 'Img/T/run_0' for its animation 'walk'"));
    frames(1);
    EXPECT_TRUE(drawnSprites().empty());
}

TEST_F(SkeletonTest, ADisabledSkeletonNeitherAdvancesNorIsDrawn) {
    int runs = 0;
    auto walk = skeleton->state().setAnimation(0, "walk", true);
    walk->onComplete = {*skeleton, [&](TrackEntry&) { ++runs; }};
    runUntil(0.25);
    skeleton->setEnabled(false);
    runUntil(2);
    // The walk lasts half a second, so had it gone on until second 2 it would have completed
    // several times.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(walk->trackTime(), 0.25);
    EXPECT_TRUE(drawnSprites().empty());

    skeleton->setEnabled(true);
    // One step takes the track from 0.25 to 0.375, where the fourth frame begins; the time spent
    // disabled is not caught up.
    frames(1);
    EXPECT_EQ(drawnSprites(), (std::vector<std::string>{"Img/T/walk_3"}));
    // Switching off the whole object stops the track just as disabling the component does.
    skeleton->object().setActive(false);
    frames(4);
    EXPECT_EQ(walk->trackTime(), 0.375);
    skeleton->object().setActive(true);
    // One more step reaches 0.5, the end of the first round, so the handler runs for the first
    // time.
    runUntil(backend.runTime() + 0.125);
    EXPECT_EQ(runs, 1);
}

// A frame held still is not handed to the drawer again each update, yet a drawer that was
// cleared, or one that takes the place of a destroyed one, gets it at once.
TEST_F(SkeletonTest, AFrameHeldStillIsShownByEveryDrawerThatNeedsIt) {
    skeleton->state().setAnimation(0, "walk", true);
    // Time still passes for the engine, but the track stays at its first frame.
    skeleton->timeScale = 0;
    frames(1);
    const std::vector<std::string> held{"Img/T/walk_0"};
    EXPECT_EQ(drawnSprites(), held);
    // Disabling clears the drawer. The skeleton's frame is the same as before, so this fails if
    // only a change of frame makes it draw again.
    skeleton->setEnabled(false);
    skeleton->setEnabled(true);
    frames(1);
    EXPECT_EQ(drawnSprites(), held);
    // One frame passes with no drawer at all before a new one is added, which starts empty and
    // must be filled with the held frame.
    engine->destroy(*skeleton->object().getComponent<MeshRenderer>());
    frames(1);
    skeleton->object().addComponent<MeshRenderer>();
    frames(1);
    EXPECT_EQ(drawnSprites(), held);
}

TEST_F(SkeletonTest, AHiddenDrawerLeavesTheSkeletonPlaying) {
    auto walk = skeleton->state().setAnimation(0, "walk", true);
    // Only the drawing is switched off here, so the track must still advance by the full 0.25.
    skeleton->object().getComponent<MeshRenderer>()->setEnabled(false);
    runUntil(0.25);
    EXPECT_TRUE(drawnSprites().empty());
    EXPECT_EQ(walk->trackTime(), 0.25);
}

TEST_F(SkeletonTest, HandlersMaySwitchSkeletonsOnAndOffDuringTheUpdate) {
    SkeletonAnimation& second = makeSkeleton("second");
    SkeletonAnimation& third = makeSkeleton("third");
    // Starts switched off, so that it can only move once the handler has enabled it.
    third.setEnabled(false);
    auto secondWalk = second.state().setAnimation(0, "walk", true);
    auto thirdWalk = third.state().setAnimation(0, "walk", true);
    auto switchOver = [&](TrackEntry&) {
        second.setEnabled(false);
        skeleton->setEnabled(false);
        third.setEnabled(true);
    };
    // The pose ends in the second step, at 0.25. The handler then runs inside the first skeleton's
    // update, ahead of the other two.
    skeleton->state().setAnimation(0, "pose", false)->onComplete = {*skeleton, switchOver};
    runUntil(0.25);
    // The second one had its step at 0.125 and misses the one at 0.25; the third gets its first
    // step in that same pass.
    EXPECT_EQ(secondWalk->trackTime(), 0.125); // switched off before its turn came
    EXPECT_EQ(thirdWalk->trackTime(), 0.125);  // switched on before its turn came
    // The first skeleton switched itself off from its own handler and must not draw afterwards.
    EXPECT_TRUE(skeleton->object().getComponent<MeshRenderer>()->shown().empty());
    runUntil(0.5);
    EXPECT_EQ(secondWalk->trackTime(), 0.125);
    // Two more steps: 0.125 + 0.25 = 0.375.
    EXPECT_EQ(thirdWalk->trackTime(), 0.375);
}

TEST_F(SkeletonTest, AHandlerThatThrowsIsLoggedAndTheOthersPlayOn) {
    LogCapture log;
    SkeletonAnimation& other = makeSkeleton("other");
    // The skeleton has no such animation, so setAnimation throws out of the handler.
    auto jump = [&](TrackEntry&) { skeleton->state().setAnimation(0, "jump", false); };
    skeleton->state().setAnimation(0, "pose", false)->onComplete = {*skeleton, jump};
    auto walk = other.state().setAnimation(0, "walk", true);
    runUntil(0.5);
    EXPECT_TRUE(log.contains(LogLevel::Exception, "SkeletonAnimation on skeleton: no animation 'jump'"));
    // The exception is caught per skeleton: the other one has missed no step, and the failing one
    // keeps its pose.
    EXPECT_EQ(walk->trackTime(), 0.5);
    EXPECT_EQ(skeleton->state().current(0)->animationName(), "pose");
}

// A component of the game that drives a skeleton of its object.
struct SkeletonUser : Component {
    Ref<SkeletonAnimation> skeleton;
    // Makes the member settable from JSON under this name, as the template below does.
    static void describe(ComponentDescribe<SkeletonUser>& d) { d.field("skeleton", &SkeletonUser::skeleton); }
};
TEST_F(SkeletonTest, ATemplateTakesItsSkeletonFromAnAnimationTemplate) {
    // The type name has to be registered before a document that uses it is instantiated.
    ComponentRegistry::add<SkeletonUser>("SkeletonUser");
    res.write("Anim/Pig.json", R"({"objects": [{"name": "PigSkeleton", "components": [
        {"type": "SkeletonAnimation", "fields": {
            "animations": [
                {"name": "walk", "frames": ["Img/T/walk_0", "Img/T/walk_1"], "frameTime": 0.25},
                {"name": "hit", "frames": ["Img/T/hit_0"], "duration": 0.5, "events": [{"time": 0.25, "name": "strike"}]}],
            "skins": [{"name": "Blue", "replace": {"Img/T/": "Img/U/"}}],
            "skin": "Blue", "animationName": "walk", "loop": true, "timeScale": 2}},
        {"type": "MeshRenderer", "fields": {"drawOrder": 3}}]}]})");
    // The unit takes over all components of the template and adds its own. Its reference names the
    // object itself, and the Ref picks the skeleton component from it.
    auto unit = Document::parse("Unit/Pig", R"({"objects": [{"template": "Anim/Pig", "name": "PigMan", "id": "pig",
        "components": [{"type": "SkeletonUser", "fields": {"skeleton": {"ref": "pig"}}}]}]})");
    ASSERT_TRUE(unit);
    LogCapture log;
    SceneObject* pig = engine->instantiate(*unit);
    ASSERT_TRUE(pig);
    EXPECT_TRUE(log.lines().empty());
    auto* user = pig->getComponent<SkeletonUser>();
    ASSERT_TRUE(user && user->skeleton);
    EXPECT_EQ(user->skeleton->skinName(), "Blue");
    runUntil(0.125); // twice as fast: a quarter second into the walk
    // Just one sprite: the fixture's own skeleton has no animation set and adds nothing.
    ASSERT_EQ(backend.lastDraws().world.size(), 1u);
    // Shows skin and speed together: 0.125 s at timeScale 2 is 0.25 s, the start of the second
    // frame, and Blue changes the folder to "Img/U/".
    EXPECT_EQ(backend.lastDraws().world[0].sprite->path, "Img/U/walk_1");
    EXPECT_EQ(backend.lastDraws().world[0].order, 3);
    EXPECT_EQ(backend.lastDraws().world[0].source, "PigMan");
}

TEST_F(SkeletonTest, BadSkeletonDataIsLoggedAndNothingBreaks) {
    // Each fault has its own message in the list below. The animation 'late' has one frame of 0.1
    // s, so its event at 3 lies outside; 'still' has neither frames nor a duration.
    auto doc = Document::parse("Unit/Bad", R"({"objects": [{"name": "bad", "components": [
        {"type": "SkeletonAnimation", "fields": {
            "animations": [{"frames": ["Img/T/walk_0"]}, {"name": "still", "frames": []},
                           {"name": "late", "frames": ["Img/T/walk_0"], "frameTime": 0.1, "events": [{"time": 3, "name": "never"}]},
                           {"name": "odd", "frames": "Img/T/walk_0", "duration": 1, "events": [{"name": "no time"}]}],
            "skins": [{"name": "Gold", "replace": ["Img/T/"]}, {"replace": {}}],
            "skin": "Silver", "animationName": "run"}},
        {"type": "MeshRenderer"}]}]})");
    ASSERT_TRUE(doc);
    LogCapture log;
    SceneObject* o = engine->instantiate(*doc);
    // Faulty fields are logged one by one and the object is still created.
    ASSERT_TRUE(o);
    for (const char* line : {"an animation needs a \"name\"", "the animation 'still' needs a positive duration",
                             "the event 'never' of the animation 'late' lies outside its run", "expected a list",
                             "an animation event needs", "must be {\"from\": \"to\"}", "a skin needs a \"name\"",
                             "has no skin 'Silver'", "has no animation 'run' to start with"})
        EXPECT_TRUE(log.contains(LogLevel::Error, line)) << line;
    auto* s = o->getComponent<SkeletonAnimation>();
    // The clip without length was complained about but can be set, even looped, and just draws
    // nothing.
    s->state().setAnimation(0, "still", true);
    frames(3);
    EXPECT_TRUE(drawnSprites().empty());
}

TEST(AnimationClipTest, FramesFollowTheFrameTimeOrShareTheDuration) {
    struct Case {
        const char* what;
        // The values in the braces below are name, frames, frame time, duration and events.
        AnimationClip clip;
        float length;
        // Pairs of a time and the frame expected then; -1 means that there is no frame.
        std::vector<std::pair<double, int>> frameAt;
    };
    const std::vector<std::string> four{"a", "b", "c", "d"};
    // Four frames of 0.1 s last 0.4 s, and later times stay on the last frame. Without a frame
    // time, 1 s shared by four gives 0.25 s each, so 0.24 is still frame 0. A duration longer than
    // the frames holds the last one: two frames end at 0.2, yet 0.9 shows frame 1. The float 0.1f
    // is slightly above the double 0.1, so the times 0.1 and 0.3 also check that rounding does not
    // delay a frame.
    const Case cases[] = {
        {"frame time", {"x", four, 0.1f, 0, {}}, 0.4f, {{0, 0}, {0.1, 1}, {0.3, 3}, {0.39, 3}, {5, 3}}},
        {"duration shared", {"x", four, 0, 1, {}}, 1, {{0.24, 0}, {0.25, 1}, {0.99, 3}, {1, 3}}},
        {"last frame held", {"x", {"a", "b"}, 0.1f, 1, {}}, 1, {{0.15, 1}, {0.9, 1}}},
        {"no frames", {"x", {}, 0, 0.5f, {}}, 0.5f, {{0.2, -1}}},
        {"no time", {"x", four, 0, 0, {}}, 0, {{0, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(c.clip.length(), c.length);
        for (auto [time, frame] : c.frameAt) EXPECT_EQ(c.clip.frameAt(time), frame) << time;
    }
}
