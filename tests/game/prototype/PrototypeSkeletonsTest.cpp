/*
 * Instantiates each prefab in turn, plays its listed animations one after another on track 0 and
 * checks what the renderer shows after every frame. The skin is set once per object, before the
 * first animation. One log capture spans a whole case, so a line logged anywhere from
 * instantiation to "reset" fails it.
 */
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

// The generated skeletons of the side-view prototype: every animation that its code plays is
// there and shows sprites that exist, through the hero's skin too; "reset" lays nothing over
// the body.
class PrototypeSkeletonsTest : public EngineTest {};

TEST_F(PrototypeSkeletonsTest, EveryAnimationThePrototypePlaysShowsItsFrames) {
    struct Case {
        const char* path;
        const char* skin;
        std::vector<std::string> animations;
    };
    const Case cases[] = {
        {"Anim/PrototypeHero", "VezarAro", {"idle",        "run",      "run2",          "walk",          "crouchIdle",
                                            "crouchWalk",  "jump",     "jump3",         "falling",       "roll",
                                            "land",        "wallIdle", "wallJump",      "climbIdle",     "climbUp",
                                            "climbDown",   "pushIdle", "push",          "pullIdle",      "pull",
                                            "swim",        "swimIdle", "edgeClimb",     "edgeIdle",      "skid",
                                            "celebration", "hitBig",   "pistolFarIdle", "pistolFarShoot"}},
        {"Anim/PrototypeWalker", "", {"walk2", "hit1", "hitBig"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        SceneObject* o = engine->instantiate(c.path);
        ASSERT_TRUE(o);
        auto* skeleton = o->getComponent<SkeletonAnimation>();
        auto* drawer = o->getComponent<MeshRenderer>();
        ASSERT_TRUE(skeleton && drawer);
        skeleton->setSkin(c.skin);
        for (const auto& name : c.animations) {
            SCOPED_TRACE(name);
            auto entry = skeleton->state().setAnimation(0, name, false);
            // t only counts frames: a half-second animation gets about 31, and one of zero length
            // still gets one. The entry does not loop, so its end must show a sprite too.
            for (double t = 0; t <= entry->animationLength(); t += 1.0 / 60) {
                frames(1);
                // Fatal, because the next line indexes the first element.
                ASSERT_EQ(drawer->shown().size(), 1u);
                EXPECT_TRUE(drawer->shown()[0]);
            }
        }
        skeleton->state().setAnimation(0, "reset", false);
        frames(1);
        // An empty list and a null first sprite both count as showing nothing.
        EXPECT_TRUE(drawer->shown().empty() || !drawer->shown()[0]);
        EXPECT_TRUE(log.lines().empty());
        // The extra one is "reset": the walker's three names require four animations, so a newly
        // added animation must be listed above.
        EXPECT_EQ(skeleton->animations().size(), c.animations.size() + 1);
        engine->destroy(*o);
    }
}
