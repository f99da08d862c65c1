/*
 * Drives the level's character with simulated keys, frames and direct calls, then reads its body,
 * animation tracks, labels and the game's pause state. Input goes in through the backend and shows
 * after the next frame, so a test presses, runs a frame and only then looks. Shots are counted at
 * the bullet pool, not on the character. The walker stays off, so damage comes only from the calls
 * a test makes itself.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/prototype/PrototypeFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

using namespace platform;
using State = Player::PlayerStates;

class PrototypeCharacterTest : public PrototypeTest {
protected:
    // The keys stay down over later frames until they are released, which several tests need to
    // show that input is being ignored and not merely absent.
    void hold(std::initializer_list<Key> keys) {
        for (Key k : keys) backend.pressKey(k);
    }
    void release(std::initializer_list<Key> keys) {
        for (Key k : keys) backend.releaseKey(k);
    }
    // Counts the bullets the pistol takes from its pool from now on.
    std::shared_ptr<int> countShots() {
        // The counter is shared because the hook stays in the pool after this function has
        // returned; a plain local would be gone by the first shot.
        auto taken = std::make_shared<int>(0);
        PrefabPool& pool = bulletPool();
        // The earlier hook is captured before it is replaced and is called after counting, so
        // whatever the pool already did on a get still happens.
        pool.OnGet = [taken, before = pool.OnGet](Ref<SceneObject> o) {
            ++*taken;
            if (before) before(o);
        };
        return taken;
    }
};

TEST_F(PrototypeCharacterTest, HeldKeysGiveTheVelocityStateAndFacing) {
    hero->AutoShoot = false;
    struct Case {
        std::vector<Key> keys;
        Vec2 velocity;
        State state;
        bool facesRight; // after the keys, having faced left before
    };
    // Speed is 7 on each axis and a diagonal is not shortened: A with W gives (-7, 7), a length of
    // about 9.9.
    const Case cases[] = {
        {{Key::D}, {7, 0}, State::running, true},
        {{Key::A, Key::D}, {7, 0}, State::running, true},   // D wins over A
        {{Key::W, Key::S}, {0, -7}, State::running, false}, // S wins over W; x 0 keeps the facing
        {{Key::A, Key::W}, {-7, 7}, State::running, false}, // each axis at full speed
        {{}, {0, 0}, State::idle, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.velocity.x) + "," + testing::PrintToString(c.velocity.y));
        // A frame of A alone turns the character left first. A case that ends facing right has
        // therefore turned it, and one with x 0 shows the old facing kept.
        hold({Key::A});
        frames(1);
        release({Key::A});
        for (Key k : c.keys) backend.pressKey(k);
        frames(1);
        EXPECT_EQ(heroVelocity(), c.velocity);
        EXPECT_EQ(hero->currentState, c.state);
        EXPECT_EQ(hero->previousState, c.state);
        EXPECT_EQ(hero->velocity, (Vec2{0, 0})); // reset after being written
        EXPECT_EQ(facesRight(), c.facesRight);
        // Releasing the keys and running a frame keeps one case's input out of the next.
        for (Key k : c.keys) backend.releaseKey(k);
        frames(1);
    }
}

TEST_F(PrototypeCharacterTest, StatesThatIgnoreTheKeysHoldTheCharacterStillAndPlayTheirAnimation) {
    hero->AutoShoot = false;
    hold({Key::D});
    // D is already down when the state is set, so the zero velocity below shows the state winning
    // over the key.
    hero->SetCurrentState(State::landing);
    frames(1);
    EXPECT_EQ(heroVelocity(), (Vec2{0, 0}));
    EXPECT_EQ(playing(*hero->animation, 0), "land");
    // "land" completes after its two frames of 0.1 s and gives idle; the held key runs on.
    runUntil(backend.runTime() + 0.25);
    // The 0.25 s cover the 0.2 s of "land". Idle itself is not seen here, since the held key has
    // already turned it into running.
    EXPECT_EQ(hero->currentState, State::running);
    EXPECT_EQ(heroVelocity(), (Vec2{7, 0}));
    EXPECT_EQ(playing(*hero->animation, 0), "run");
}

TEST_F(PrototypeCharacterTest, AtFifthOfASecondFramesTheOvershootIsDroppedSoAShotComesEverySecondFrame) {
    backend.setFrameSeconds(0.2);
    auto shots = countShots();
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        // The running total is stored, so a shot shows as a step up from the entry before.
        perFrame.push_back(*shots);
    }
    // 0.3 - 0.2 - 0.2 < 0: the first shot at the second frame, then 0.3 again, not 0.2.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(playing(*hero->animation, 1), "pistolFarShoot");
    // The sixth frame was one that fired, so the countdown stands at its full value again.
    EXPECT_FLOAT_EQ(hero->fireTime, 0.3f);
}

TEST_F(PrototypeCharacterTest, APausedGameNeitherShootsNorCountsDown) {
    auto shots = countShots();
    game->PauseGame();
    // Read after the pause, so the comparison covers paused frames only.
    float before = hero->fireTime;
    frames(60);
    EXPECT_EQ(*shots, 0);
    EXPECT_FLOAT_EQ(hero->fireTime, before);
    game->ResumeGame();
    // Longer than a full countdown of 0.3 s, so a shot is due whatever was left of it at the
    // pause.
    runUntil(backend.runTime() + 0.35);
    EXPECT_GE(*shots, 1);
}

TEST_F(PrototypeCharacterTest, ABulletLeavesFromTheMuzzleTheWayTheCharacterFaces) {
    hold({Key::A});
    frames(1);
    // Counting starts after the turning frame, so the first shot counted is one fired facing left.
    auto shots = countShots();
    while (*shots == 0) frames(1);
    // The bullet just taken is the last in the used list.
    SceneObject& bullet = *bulletPool().UsedList.back();
    // A bullet flies along its local x axis; below -0.99 means within about 8 degrees of straight
    // left.
    EXPECT_LT((bullet.rotation() * Vec3{1, 0, 0}).x, -0.99f);
    EXPECT_LT(bullet.position().x, hero->position().x);
}

TEST_F(PrototypeCharacterTest, FourHitsOfThirtyKillAndTheFifthChangesNothing) {
    // D stays down for the whole test, so the zero velocities after death are not due to missing
    // input.
    hold({Key::D});
    frames(1);
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        // Health stops at zero: 100, 70, 40, 10, and then 0 instead of -20.
        attr->GetHurt(30);
        labels.push_back(text(attr->textHP));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"70 / 100", "40 / 100", "10 / 100", "0 / 100"}));
    EXPECT_EQ(attr->curHp, 0);
    EXPECT_TRUE(attr->IsDead());
    EXPECT_FLOAT_EQ(attr->imageHP->fillAmount(), 0);
    EXPECT_TRUE(attr->dieGameObject->activeSelf());
    EXPECT_EQ(playing(*hero->animation, 0), "hitBig");
    EXPECT_EQ(playing(*hero->animation, 1), "reset");
    EXPECT_FALSE(collidersOn(hero->object()));
    EXPECT_EQ(heroVelocity(), (Vec2{0, 0}));

    attr->GetHurt(30);
    EXPECT_EQ(attr->curHp, 0);
    EXPECT_EQ(text(attr->textHP), "0 / 100");

    // Frozen: the held key moves nothing, the pistol is silent, and the game pauses 1 s later.
    auto shots = countShots();
    runUntil(backend.runTime() + 0.9);
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_EQ(heroVelocity(), (Vec2{0, 0}));
    // Death does not show in the state, which still reads running while the body stands still;
    // IsDead is what tells.
    EXPECT_EQ(hero->currentState, State::running);
    runUntil(backend.runTime() + 0.2);
    EXPECT_TRUE(game->IsPauseGame());
    // The count began after the death, so earlier shots play no part.
    EXPECT_EQ(*shots, 0);
}

TEST_F(PrototypeCharacterTest, ANegativeHurtHealsPastTheMaximum) {
    // There is no upper limit when health changes this way: 100 - (-20) = 120, against a maximum
    // that stays 100.
    attr->GetHurt(-20);
    EXPECT_EQ(text(attr->textHP), "120 / 100");
}

TEST_F(PrototypeCharacterTest, MoreMaximumHealthGrowsByAFifthOfATenthAndRefills) {
    struct Case {
        int hp, curHp, newHp;
        const char* label;
    };
    // The expected rise is a twentieth rounded down: 5 for 100, 0 for 19, 1 for 20. The refill
    // happens even without a rise, as 3 becomes 19 in the second case.
    for (const Case c : {Case{100, 40, 105, "105 / 105"}, Case{19, 3, 19, "19 / 19"}, Case{20, 20, 21, "21 / 21"}}) {
        attr->HP = c.hp;
        attr->curHp = c.curHp;
        attr->AddMaxHP();
        EXPECT_EQ(attr->HP, c.newHp) << c.hp;
        EXPECT_EQ(attr->curHp, c.newHp) << c.hp;
        EXPECT_EQ(text(attr->textHP), c.label);
        EXPECT_FLOAT_EQ(attr->imageHP->fillAmount(), 1);
    }
}

TEST_F(PrototypeCharacterTest, MoreMaximumHealthAfterDeathRevivesTheCharacterWithItsCollidersOff) {
    attr->GetHurt(100);
    // Past the one second between death and the pause, so that AddMaxHP has a pause to lift.
    runUntil(backend.runTime() + 1.1);
    ASSERT_TRUE(game->IsPauseGame());
    attr->AddMaxHP();
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_EQ(attr->curHp, 105);
    hold({Key::W});
    frames(1);
    EXPECT_EQ(heroVelocity(), (Vec2{0, 7}));
    // Health and movement come back, but the colliders that death switched off stay off.
    EXPECT_FALSE(collidersOn(hero->object()));
}

TEST_F(PrototypeCharacterTest, ModifiersResumeTheGameOnlyWhenItIsPausedAndNotOver) {
    game->PauseGame();
    attr->AddSpeed();
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_FLOAT_EQ(attr->runSpeed, 10.5f);

    game->GameOver();
    // The new fire rate is written even when the game is over; only the resume is held back.
    attr->AddShootSpeed();
    EXPECT_TRUE(game->IsPauseGame());
    EXPECT_FLOAT_EQ(attr->pistolFireRate, 0.15f);
}

TEST_F(PrototypeCharacterTest, ExperienceRisesOneLevelPerCallAndCarriesTheRest) {
    attr->ExpPerLevels = {10, 20, 30};
    // 15 - 10 leaves 5 toward the next entry, 20, hence a quarter of the bar. curLv is an index
    // from 0, and the label shows it plus one.
    attr->AddExp(15);
    EXPECT_EQ(attr->curExp, 5);
    EXPECT_EQ(attr->curLv, 1);
    EXPECT_EQ(text(attr->lvText), "LV 2");
    EXPECT_FLOAT_EQ(attr->expImage->fillAmount(), 0.25f);
    EXPECT_EQ(text(attr->textExp), "5 / 20");
    EXPECT_TRUE(attr->lvUpGameObject->activeSelf());
    EXPECT_TRUE(game->IsPauseGame());

    // 5 + 100 - 20 = 85. That exceeds the next entry, 30, yet the level rises only once in a call.
    // The game is still paused from the first rise, which does not stop the counting.
    attr->AddExp(100);
    EXPECT_EQ(attr->curExp, 85);
    EXPECT_EQ(attr->curLv, 2);
    EXPECT_EQ(text(attr->lvText), "LV 3");
    EXPECT_EQ(text(attr->textExp), "85 / 30");
    EXPECT_FLOAT_EQ(attr->expImage->fillAmount(), 1); // the bar holds at full

    attr->AddExp(1); // the top level: emptied, the bar full, the labels as they were
    EXPECT_EQ(attr->curExp, 0);
    EXPECT_EQ(attr->curLv, 2);
    EXPECT_FLOAT_EQ(attr->expImage->fillAmount(), 1);
    EXPECT_EQ(text(attr->lvText), "LV 3");
    EXPECT_EQ(text(attr->textExp), "85 / 30");
}

TEST_F(PrototypeCharacterTest, ALevelIndexWithoutAnEntryIsLoggedAndLeavesTheExperienceAsAuthored) {
    struct Case {
        std::vector<int> table;
        int level;
    };
    // An empty table, an index equal to the table's size, one further beyond it, and a negative
    // one.
    for (const Case& c : {Case{{}, 0}, Case{{10, 20}, 2}, Case{{10, 20}, 5}, Case{{10, 20}, -1}}) {
        SCOPED_TRACE(c.level);
        attr->ExpPerLevels = c.table;
        attr->curLv = c.level;
        // The label and the bar get recognisable values first, so that any write to them would
        // show.
        attr->textExp->setText("authored");
        attr->expImage->setFillAmount(0.5f);
        LogCapture log;
        attr->onStart();
        EXPECT_TRUE(
            log.contains(LogLevel::Error, "ExpPerLevels has no entry for the level index " + std::to_string(c.level)));
        EXPECT_EQ(text(attr->textExp), "authored");
        // The health label is still filled in: the missing entry holds back the experience display
        // only.
        EXPECT_EQ(text(attr->textHP), "100 / 100");
        EXPECT_FLOAT_EQ(attr->expImage->fillAmount(), 0.5f);
    }
    // Below the table's start nothing is counted either: the bar and label stay.
    LogCapture log;
    // curLv is still -1 from the last case.
    attr->AddExp(5);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no experience is counted at the level index -1"));
    EXPECT_EQ(attr->curExp, 0);
    EXPECT_EQ(text(attr->textExp), "authored");
}

TEST_F(PrototypeCharacterTest, TheCharacterHasNoUnitAndTakesDamageThroughItsAttributes) {
    EXPECT_THROW(hero->GetUnitInfo(), std::logic_error);
    EXPECT_THROW(hero->SetUnitInfo(nullptr), std::logic_error);
    EXPECT_EQ(hero->GetHostility(), Tanglewick::EnumSets::HostilityIdentifier::Player);
    // Only the first argument comes off the health here: 100 - 25 = 75.
    hero->DamageTaken(25, 100);
    EXPECT_EQ(attr->curHp, 75);
}
