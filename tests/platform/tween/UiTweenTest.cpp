/*
 * Drives position, scale and opacity tweens frame by frame with game time stopped, and checks
 * where they stand midway and on which frame they end. SetUp builds a canvas, lets one frame pass
 * and then sets the time scale to zero, so the tweens here move because they ask for real time.
 * The tests count on 60 frames to the second: frames(30) is half a second. Start values are set
 * before a tween is made, since it runs from the value it finds.
 */
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectBox.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr float kNear = 1e-3f;
}

// Page transitions: they run on real time, so they play while the game is paused.
class UiTweenTest : public EngineTest {
protected:
    SceneObject* canvasObject = nullptr;

    void SetUp() override {
        canvasObject = &make("canvas");
        canvasObject->addComponent<Canvas>();
        frames(1);
        Time::setTimeScale(0);
    }
    // Anchors on the parent's opposite corners with a zero sizeDelta make the box exactly as large
    // as its parent, so a page under the canvas is 1080 wide at scale 1.
    RectBox& page(std::string name, SceneObject* parent = nullptr) {
        auto* box = make(std::move(name), parent ? parent : canvasObject).addComponent<RectBox>();
        box->anchorMin = {0, 0};
        box->anchorMax = {1, 1};
        box->sizeDelta = {0, 0};
        return *box;
    }
};

TEST_F(UiTweenTest, ASlideRisesFromBelowTheScreenInOneRealSecond) {
    RectBox& box = page("hud");
    box.setAnchoredPosition({0, -1920});
    int completions = 0;
    Tweens::anchoredPosition(box, {0, 0}, 1).setUpdateRealTime().onComplete({box, [&] { ++completions; }});
    frames(30);
    // Half way in time the ease gives 1 - 0.5 * 0.5 = 0.75, which leaves a quarter of 1920: y is
    // -480.
    EXPECT_NEAR(box.anchoredPosition().y, -1920 * 0.25f, kNear); // the default ease: three quarters there
    frames(29);
    EXPECT_EQ(completions, 0);
    frames(1);
    EXPECT_EQ(box.anchoredPosition(), (Vec2{0, 0}));
    EXPECT_NEAR(box.screenRect().y, 0, kNear);
    EXPECT_EQ(completions, 1);
}

TEST_F(UiTweenTest, AZoomAtDoubleSpeedGrowsTheBoxInHalfASecond) {
    RectBox& box = page("card");
    box.object().setLocalScale({0.2f, 0.2f, 0.2f});
    Tweens::scale(box.object(), 1, 0.5f).setUpdateRealTime();
    frames(1);
    EXPECT_GT(box.screenRect().width, 1080 * 0.2f);
    EXPECT_LT(box.screenRect().width, 1080);
    frames(29);
    EXPECT_EQ(box.object().localScale(), (Vec3{1, 1, 1}));
    EXPECT_NEAR(box.screenRect().width, 1080, kNear);
}

TEST_F(UiTweenTest, TheGameOverEntryDropsItsBackgroundThenFadesTheRestAndARestartBeginsAgain) {
    RectBox& root = page("death");
    RectBox& blood = page("blood", &root.object());
    auto* rest = page("rest", &root.object()).object().addComponent<PanelGroup>();
    rest->opacity = 0;
    int entered = 0;
    TweenSequence entry;
    auto enter = [&] {
        // Killing the running entry first keeps it from moving the same box beside the new one and
        // from adding to entered. On the first call entry is still empty, and the kill must do
        // nothing.
        entry.kill();
        rest->opacity = 0;
        blood.setAnchoredPosition({0, 1404});
        entry = Tweens::sequence();
        entry.append(Tweens::anchoredPosition(blood, {0, 0}, 1.5f))
            .append(Tweens::fade(*rest, 1, 1))
            .setUpdateRealTime()
            .onComplete({blood, [&] { ++entered; }});
    };
    enter();
    frames(45);
    EXPECT_GT(blood.anchoredPosition().y, 0);
    enter(); // entered again while the first entry runs
    frames(45);
    // 90 frames after the first enter its drop would be over; a y above zero shows that the second
    // one began at 1404 again.
    EXPECT_GT(blood.anchoredPosition().y, 0);
    frames(45);
    EXPECT_EQ(blood.anchoredPosition(), (Vec2{0, 0}));
    EXPECT_NEAR(rest->opacity, 0, kNear); // the fade has just begun
    frames(30);
    EXPECT_GT(rest->opacity, 0);
    EXPECT_LT(rest->opacity, 1);
    EXPECT_EQ(entered, 0);
    frames(30);
    EXPECT_FLOAT_EQ(rest->opacity, 1);
    EXPECT_EQ(entered, 1);
}

TEST_F(UiTweenTest, AFadeRunsFromTheCurrentOpacityAndEndsQuietlyWithItsGroup) {
    auto& o = page("page").object();
    auto* group = o.addComponent<PanelGroup>();
    group->opacity = 1;
    bool done = false;
    Tweens::fade(*group, 1, 0.25f).setUpdateRealTime().onComplete({o, [&] { done = true; }});
    frames(1);
    EXPECT_FLOAT_EQ(group->opacity, 1); // already opaque: no change, and it still ends on time
    // 0.25 seconds are 15 frames: the one above and these 14.
    frames(14);
    EXPECT_TRUE(done);

    Tween out = Tweens::fade(*group, 0, 1).setUpdateRealTime();
    frames(10);
    engine->destroy(*group);
    frames(60);
    EXPECT_FALSE(out.isActive());
}
