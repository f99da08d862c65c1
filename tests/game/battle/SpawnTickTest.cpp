#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "Enemy/EnemyBaseController.h"
#include "game/battle/SmallBattleFixture.h"

using namespace platform;

class SpawnTickTest : public SmallBattleTest {
protected:
    // Game times (to a tenth of a second) of the frames in which groups came, and their sizes.
    struct Group {
        double time;
        int size;
        bool operator==(const Group&) const = default;
    };
    std::vector<Group> groupsUntil(double t) {
        std::vector<Group> groups;
        int before = enemies();
        while (frameToward(t)) {
            if (enemies() > before)
                groups.push_back({std::round(engine->clock().time() * 10) / 10, enemies() - before});
            before = enemies();
        }
        return groups;
    }
};

struct GroupCase {
    const char* count;
    int size;
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.count << " gives " << c.size; }
};
class GroupSizeTest : public SpawnTickTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSizeTest, AGroupHasTheCountRoundedUp) {
    startBattle("1", GetParam().count);
    backend.setFrameSeconds(0.125);
    int size = GetParam().size;
    EXPECT_EQ(groupsUntil(2.1), (std::vector<Group>{{1.0, size}, {2.0, size}}));
}
INSTANTIATE_TEST_SUITE_P(Counts, GroupSizeTest,
                         ::testing::Values(GroupCase{"2.5", 3}, GroupCase{"1", 1}, GroupCase{"0.01", 1}));

TEST_F(SpawnTickTest, TheExcessOverTheIntervalIsDropped) {
    startBattle("0.9", "1");
    backend.setFrameSeconds(0.125);
    // Every eighth frame: 0.1 s over the interval, which would bring the next tick a frame sooner.
    EXPECT_EQ(groupsUntil(3.1), (std::vector<Group>{{1.0, 1}, {2.0, 1}, {3.0, 1}}));
}

TEST_F(SpawnTickTest, AGroupOfNoneStillRestartsTheInterval) {
    startBattle("1", "lv - 1"); // none at level 1, one from level 2 on
    backend.setFrameSeconds(0.125);
    EXPECT_TRUE(groupsUntil(1.5).empty()); // the empty group came at 1.0
    game->SetCurrentGameLevel(2);
    EXPECT_EQ(groupsUntil(2.5), (std::vector<Group>{{2.0, 1}}));
}

class NoIntervalTest : public SpawnTickTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoIntervalTest, AnIntervalOfZeroOrLessSpawnsEveryFrameEvenWhilePaused) {
    startBattle(GetParam(), "1");
    frames(1);
    game->PauseGame();
    int before = enemies();
    frames(5);
    EXPECT_EQ(enemies() - before, 5);
}
INSTANTIATE_TEST_SUITE_P(Intervals, NoIntervalTest, ::testing::Values("0", "-1"));

TEST_F(SpawnTickTest, EnemiesSpawnOnTheRingAroundTheCharacterAtHeightZero) {
    startBattle("1", "60");
    runGameTime(1.01);
    ASSERT_EQ(enemies(), 60);
    Vec3 centre = game->Player->position();
    float nearest = 100, farthest = 0;
    for (int i = 0; i < enemies(); ++i) {
        Vec3 p = EnemyManager::Singleton()->GetEnemyAt(i)->object().position();
        EXPECT_EQ(p.z, 0.0f);
        float d = std::hypot(p.x - centre.x, p.y - centre.y);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    EXPECT_GE(nearest, 5 - 1e-4f);
    EXPECT_LE(farthest, 15 + 1e-4f);
    EXPECT_LT(nearest, 7.0f); // the whole ring is used
    EXPECT_GT(farthest, 13.0f);
}

TEST_F(SpawnTickTest, AFailingIntervalFormulaEndsOneTickAndTheFileValuesServeTheLevel) {
    LogCapture log;
    startBattle("Nope(lv)", "5"); // the file gives an interval of 1 and groups of 1
    backend.setFrameSeconds(0.125);
    EXPECT_EQ(groupsUntil(2.1), (std::vector<Group>{{1.0, 1}, {2.0, 1}}));
    // The evaluator's line and the tick's, once: the level is not evaluated again.
    EXPECT_EQ(log.count(LogLevel::Exception), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Exception, "SpawnTime"));
}

class RunawayCountTest : public SpawnTickTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunawayCountTest, AHugeOrInfiniteCountFillsTheRegistryAndTheTickEnds) {
    startBattle("1", GetParam());
    EnemyManager::Singleton()->MaxEnemySet = 4;
    LogCapture log;
    runGameTime(1.1);
    EXPECT_EQ(enemies(), 5);
    auto messages = log.texts(LogLevel::Message);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "超出刷怪上限！"), 0); // no call past the cap
}
INSTANTIATE_TEST_SUITE_P(Counts, RunawayCountTest, ::testing::Values("1e9", "1 / 0"));
