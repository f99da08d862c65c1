/*
 * Checks how an effect steps through its sprites as time passes, how it ends or loops, and how it
 * drives its renderer. The tests advance time through changes(), which reports the updates in
 * which the frame index moved, while shown() tells which sprite the renderer holds. A frame lasts
 * 0.0625 s at speed 1, and what an update leaves over counts toward the next frame.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CAnimation.h"
#include "support/EngineFixture.h"

using namespace platform;

// An effect of four sprites past its first frame (which has no frame time).
class CAnimationTest : public EngineTest {
protected:
    void SetUp() override { makeEffect(); }
    void makeEffect() {
        SceneObject& o = make("effect");
        renderer = o.addComponent<SpriteRenderer>();
        anim = o.addComponent<CAnimation>();
        for (int i = 0; i < 4; ++i) {
            Sprite s;
            s.path = "Img/S" + std::to_string(i);
            anim->TrainSprites.push_back(std::make_shared<Sprite>(s));
        }
        frames(1);
    }
    // The updates, counted from 1, of n updates of dt seconds in which the frame changed.
    std::vector<int> changes(int n, double dt = 1.0 / 60) {
        // The frame length stays set on the backend after the call, so a later frames() runs at
        // this dt too.
        backend.setFrameSeconds(dt);
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            int before = anim->FrameIndex();
            frames(1);
            if (anim->FrameIndex() != before) at.push_back(i);
        }
        return at;
    }
    int shown() const {
        for (size_t i = 0; i < anim->TrainSprites.size(); ++i)
            if (renderer->sprite == anim->TrainSprites[i]) return static_cast<int>(i);
        return -1;
    }

    SpriteRenderer* renderer = nullptr;
    CAnimation* anim = nullptr;
};

TEST_F(CAnimationTest, SixtiethsOfASecondCarryTheirSurplusIntoTheNextFrame) {
    std::vector<int> at = changes(60);
    ASSERT_EQ(at.size(), 16u);
    // Updates of 1/60 s pass 0.0625 s at the 4th (0.0667), 0.125 at the 8th and 0.25 at the 15th;
    // dropping the surplus would put the fourth change at 16.
    EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 5), (std::vector<int>{4, 8, 12, 15, 19}));
}

TEST_F(CAnimationTest, ALongUpdateAdvancesOneFrameAndKeepsTheRestForLater) {
    changes(1, 0.2);
    EXPECT_EQ(anim->FrameIndex(), 1);
    changes(1); // 0.2 - 0.0625 was left over
    EXPECT_EQ(anim->FrameIndex(), 2);
}

TEST_F(CAnimationTest, AOneShotShowsEverySpriteOnceThenSwitchesTheRendererOff) {
    renderer->setEnabled(false);
    anim->Play(false, 1);
    EXPECT_TRUE(renderer->enabled());
    std::vector<int> seen{shown()};
    // Each update of 0.07 s passes one frame; the fourth, after this loop, runs past the last
    // sprite and so switches the renderer off.
    for (int i = 0; i < 3; ++i) {
        changes(1, 0.07);
        seen.push_back(shown());
        EXPECT_TRUE(renderer->enabled());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    changes(1, 0.07);
    EXPECT_FALSE(renderer->enabled());
    changes(3, 0.07);
    EXPECT_FALSE(renderer->enabled());

    anim->Play(false, 1);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(shown(), 0);
}

TEST_F(CAnimationTest, ALoopComesBackToTheFirstSprite) {
    anim->Play(true, 1);
    changes(4, 0.07);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(renderer->enabled());
    changes(1, 0.07);
    EXPECT_EQ(shown(), 1);
}

TEST_F(CAnimationTest, TheSpeedScalesTheRate) {
    for (auto [speed, expected] : {std::pair{1.0f, 13u}, {2.0f, 26u}, {0.0f, 0u}}) {
        SCOPED_TRACE(speed);
        // A fresh effect, since the index and leftover time would carry over; 50 updates are 0.833
        // s, or 13.3 frames at speed 1 and 26.7 at speed 2.
        makeEffect();
        anim->Play(true, speed);
        EXPECT_EQ(changes(50).size(), expected);
    }
}

TEST_F(CAnimationTest, AnEmptySequenceCannotBePlayedAndStepsWithoutShowingAnything) {
    anim->TrainSprites.clear();
    EXPECT_THROW(anim->Play(), std::out_of_range);
    changes(10, 0.1);
    EXPECT_EQ(renderer->sprite, nullptr);
    EXPECT_TRUE(renderer->enabled());
}
