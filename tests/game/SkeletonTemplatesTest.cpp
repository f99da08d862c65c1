/*
 * Instantiates the shipped templates by path and steps through their animations at a sixtieth of a
 * second, looking at which sprites MeshRenderer reports as shown. The case table holds the
 * expected animation names of each template, and a count at the end of each case makes that list
 * complete in both directions. A separate test fixes the height of one character sprite in world
 * units.
 */
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

// The generated skeleton templates of the battle's characters and of the side-view prototype:
// every animation they list plays from sprites that exist, through the skin the game applies,
// and the blank ones (the prototype's "reset" of an overlay track) show nothing.
class SkeletonTemplatesTest : public EngineTest {};

TEST_F(SkeletonTemplatesTest, EveryAnimationShowsItsFrames) {
    // The default values let a template without a skin or blank animations leave those fields out.
    struct Case {
        const char* path;
        std::vector<std::string> animations;
        const char* skin = "";
        std::vector<std::string> blank = {};
    };
    const Case cases[] = {
        {"Anim/Player",
         {"Idle_Up", "Idle_Down", "Idle_Left", "Idle_Right", "Walk_Up", "Walk_Down", "Walk_Left", "Walk_Right",
          "Attack_Up", "Attack_Down", "Attack_Left", "Attack_Right", "Fly"}},
        {"Anim/PigMan", {"Walk", "Attack", "Death"}},
        {"Anim/TreeMonster", {"Walk", "Attack", "Death"}},
        {"Anim/PrototypeHero",
         {"idle",     "run",         "run2",    "walk",          "crouchIdle",    "crouchWalk",
          "jump",     "jump3",       "falling", "roll",          "land",          "wallIdle",
          "wallJump", "climbIdle",   "climbUp", "climbDown",     "pushIdle",      "push",
          "pullIdle", "pull",        "swim",    "swimIdle",      "edgeClimb",     "edgeIdle",
          "skid",     "celebration", "hitBig",  "pistolFarIdle", "pistolFarShoot"},
         "VezarAro",
         {"reset"}},
        {"Anim/PrototypeWalker", {"walk2", "hit1", "hitBig"}, "", {"reset"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Made anew for each template, so a message counts against the template that caused it.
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
            // The comparison includes the end time, so even an animation of length zero gets one
            // checked frame.
            for (double t = 0; t <= entry->animationLength(); t += 1.0 / 60) {
                frames(1);
                // Must stop the test when it fails, since the next line reads element 0.
                ASSERT_EQ(drawer->shown().size(), 1u);
                EXPECT_TRUE(drawer->shown()[0]);
            }
        }
        for (const auto& name : c.blank) {
            skeleton->state().setAnimation(0, name, false);
            frames(1);
            // Blank may mean no slot at all or a slot without a sprite; both show nothing.
            EXPECT_TRUE(drawer->shown().empty() || !drawer->shown()[0]) << name;
        }
        EXPECT_TRUE(log.lines().empty());
        // The names above have all been played, so an equal count means the template holds no
        // animation that the table lacks. For the walker that is 3 + 1 = 4.
        EXPECT_EQ(skeleton->animations().size(), c.animations.size() + c.blank.size());
        engine->destroy(*o);
    }
}

TEST_F(SkeletonTemplatesTest, TheCharacterIsAboutTwoUnitsTall) {
    auto sprite = Assets::load<Sprite>("Img/Player/Idle_Down_0");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 2);
}
