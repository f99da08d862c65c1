#include <algorithm>

#include "game/train/ShareZoneFixture.h"

using namespace platform;

namespace {
constexpr double kFrame = 1.0 / 60;
} // namespace

// What a transfer did, frame by frame: when the bar hid, when each shard left the backpack and
// arrived at the train, and when the transfer ended.
struct TransferLog {
    double barHidden = -1, ended = -1;
    std::vector<double> launches, arrivals;
};

class ShardTransferTest : public ShareZoneTest {
protected:
    TransferLog watch(double seconds) {
        TransferLog log;
        float lastItems = items(), lastExp = exp();
        const double until = now() + seconds;
        while (now() < until) {
            engine->runFrame();
            if (log.barHidden < 0 && !barShown()) log.barHidden = now();
            for (; items() < lastItems; --lastItems) log.launches.push_back(now());
            for (; exp() > lastExp; ++lastExp) log.arrivals.push_back(now());
            if (log.ended < 0 && !log.launches.empty() && !courier->BTransfer()) log.ended = now();
        }
        return log;
    }
    void runFor(double seconds) {
        for (double until = now() + seconds; now() < until;) engine->runFrame();
    }
    PrefabPool& shards() { return *PoolManager::GetInstance()->PrefabPools().at("Shard"); }
};

TEST_F(ShardTransferTest, FiveItemsFillTheBarForThreeSecondsThenLeaveOneEveryIntervalUntilTheBackpackIsEmpty) {
    startZone({25, 0}); // 5 units from the zone: each flight takes 5 / 17 s
    runFor(1);          // the launch timer runs before any transfer
    backpack(5);
    standAt(kZone);
    ASSERT_TRUE(barShown());
    EXPECT_LT(bar->fillAmount(), 0.01f);
    const double shown = now();

    TransferLog log = watch(8);
    EXPECT_NEAR(log.barHidden - shown, 3, 2 * kFrame);
    ASSERT_EQ(log.launches.size(), 5u);
    EXPECT_LE(log.launches[0] - log.barHidden, kFrame + 1e-9); // not a whole interval after
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(log.launches[i] - log.launches[i - 1], 0.55, kFrame + 1e-6) << i;
    ASSERT_EQ(log.arrivals.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(log.arrivals[i] - log.launches[i], 5.0 / 17, 2 * kFrame) << i;
    EXPECT_NEAR(log.ended - log.launches[4], 0.55, kFrame + 1e-6);
    EXPECT_FLOAT_EQ(exp(), 5);
    EXPECT_EQ(plays(3), 5u);
    EXPECT_EQ(shards().UsedCount(), 0);
    EXPECT_FALSE(barShown()); // still in the zone, with nothing left to share
}

TEST_F(ShardTransferTest, LeavingHidesTheBarAsItIsAndComingBackWithItemsStartsItAgain) {
    startZone({25, 0});
    backpack(3);
    standAt(kZone);
    runFor(1.5);
    standAt(kAway);
    EXPECT_FALSE(barShown());
    const float half = bar->fillAmount();
    EXPECT_NEAR(half, 0.5f, 0.02f);
    runFor(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), half);
    standAt(kZone);
    EXPECT_TRUE(barShown());
    EXPECT_LT(bar->fillAmount(), 0.01f);
    EXPECT_FALSE(courier->BTransfer());
}

// Entering with nothing shows no bar; an item arriving while the character stays shows it at
// the next physics step with the fill it had when it was last hidden.
TEST_F(ShardTransferTest, AnItemArrivingInsideShowsTheBarAtItsOldFill) {
    startZone({25, 0});
    backpack(1);
    standAt(kZone);
    runFor(1.5);
    standAt(kAway);
    const float half = bar->fillAmount();
    backpack(0);
    standAt(kZone);
    runFor(0.5);
    EXPECT_FALSE(barShown());
    backpack(1);
    physicsStep();
    EXPECT_TRUE(barShown());
    EXPECT_NEAR(bar->fillAmount(), half, 0.02f);
}

// The transfer ends only when a launch tick finds the backpack empty: the character may leave,
// and what it collects meanwhile goes too; while it runs, the zone shows no bar.
TEST_F(ShardTransferTest, ATransferRunsOnWithoutTheCharacterAndTakesWhatItCollectsMeanwhile) {
    startZone({25, 0});
    backpack(3);
    standAt(kZone);
    runFor(3.2);
    ASSERT_TRUE(courier->BTransfer());
    standAt(kAway);
    backpack(items() + 2); // picked up on the way out
    standAt(kZone);
    EXPECT_FALSE(barShown());
    TransferLog log = watch(4);
    EXPECT_FALSE(barShown());
    EXPECT_FLOAT_EQ(items(), 0);
    EXPECT_FLOAT_EQ(exp(), 5);
    EXPECT_GT(log.ended, 0);
}

TEST_F(ShardTransferTest, AShardFliesAtFifteenPlusTheTrainsSpeedTowardTheTrain) {
    startZone({20, 6});
    train->Set()[PropertyType::MoveSpeed].SetAddValue(1); // 3
    backpack(1);
    standAt(kZone);
    courier->StartTransfer();
    while (items() > 0) engine->runFrame();
    ASSERT_EQ(shards().UsedCount(), 1);
    engine->runFrame();
    Vec2 v = shards().UsedList.front()->getComponent<Body2D>()->velocity();
    EXPECT_NEAR(v.length(), 18, 1e-3);
    EXPECT_NEAR(v.x, 0, 0.2f); // straight up at the train
}

TEST_F(ShardTransferTest, AShardLaunchedWithinReachOfTheTrainArrivesAtOnce) {
    startZone(kZone);
    backpack(1);
    standAt(kZone);
    courier->StartTransfer();
    while (items() > 0) engine->runFrame();
    EXPECT_FLOAT_EQ(exp(), 1); // in the launch's own frame
    EXPECT_EQ(plays(3), 1u);
    EXPECT_EQ(shards().UsedCount(), 0);
}

// A full backpack of 10 with the train needing 7: the seventh arrival opens the train upgrade
// page, which pauses the battle and the transfer; after the page closes the last three follow.
TEST_F(ShardTransferTest, AFullBackpackLevelsTheTrainUpMidTransferAndGoesOnAfterThePageCloses) {
    startZone({25, 0}, "4 + lv * 3");
    backpack(10);
    standAt(kZone);
    while (train->Level() == 1 && now() < 20) engine->runFrame();
    ASSERT_EQ(train->Level(), 2);
    EXPECT_TRUE(game->IsPauseGame());
    EXPECT_EQ(upgradePage().entries, 1);
    EXPECT_EQ(plays(5), 1u);
    EXPECT_FLOAT_EQ(exp(), 0);
    const float left = items();
    EXPECT_FLOAT_EQ(left, 3);

    for (int i = 0; i < 120; ++i) engine->runFrame(); // two seconds on the page
    EXPECT_FLOAT_EQ(items(), left);
    EXPECT_TRUE(courier->BTransfer());

    UIManager::Singleton()->PopUI();
    EXPECT_FALSE(game->IsPauseGame());
    watch(3);
    EXPECT_FLOAT_EQ(items(), 0);
    EXPECT_FLOAT_EQ(exp(), 3);
    EXPECT_EQ(train->Level(), 2);
    EXPECT_FALSE(courier->BTransfer());
}

// Mended: the flight took its item at launch, so a shard that vanishes on the way still counts,
// once, and its object is not touched again.
TEST_F(ShardTransferTest, AShardDestroyedInFlightStillCountsOnce) {
    startZone({60, 0});
    backpack(1);
    LogCapture log;
    courier->startRoutine(courier->MoveShardsToTrain());
    SceneObject* shard = shards().UsedList.front().get();
    ASSERT_NE(shard, nullptr);
    engine->destroy(*shard);
    runFor(0.5);
    EXPECT_FLOAT_EQ(items(), 0);
    EXPECT_FLOAT_EQ(exp(), 1);
    EXPECT_EQ(plays(3), 1u);
    EXPECT_EQ(log.count(LogLevel::Exception), 0u) << testing::PrintToString(log.texts(LogLevel::Exception));
    runFor(3);
    EXPECT_FLOAT_EQ(exp(), 1);
}

TEST_F(ShardTransferTest, AShardThatCannotFlyIsDeliveredAtOnce) {
    startZone({60, 0}, "50", false);
    backpack(1);
    LogCapture log;
    courier->startRoutine(courier->MoveShardsToTrain());
    EXPECT_FLOAT_EQ(exp(), 1);
    EXPECT_FLOAT_EQ(items(), 0);
    EXPECT_EQ(shards().UsedCount(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "the \"Shard\" template has no 2D body"));
}

// A restart's release of every pooled object under a flight, and the same object handed to a
// new flight in that frame: the first flight counts its item at once and lets the object go;
// the second flies it and counts its own. Two items, two experience, one return to the pool.
TEST_F(ShardTransferTest, AShardReleasedAndTakenByANewFlightIsCountedOncePerItem) {
    startZone({60, 0});
    backpack(2);
    courier->startRoutine(courier->MoveShardsToTrain());
    Ref<SceneObject> shard = shards().UsedList.front();
    PoolManager::GetInstance()->ReleaseAll();
    auto& free = shards().FreeList;
    free.moveToFront(shard);
    courier->startRoutine(courier->MoveShardsToTrain());
    ASSERT_EQ(shards().UsedList.front(), shard);

    engine->runFrame();
    EXPECT_FLOAT_EQ(exp(), 1); // the first flight, at its next look
    EXPECT_TRUE(shard->activeSelf());
    while (exp() < 2 && now() < 10) engine->runFrame();
    runFor(1);
    EXPECT_FLOAT_EQ(exp(), 2);
    EXPECT_FLOAT_EQ(items(), 0);
    EXPECT_EQ(shards().UsedCount(), 0);
    EXPECT_EQ(std::count(free.begin(), free.end(), shard), 1);
}

// At 1/8-s frames a shard covers more than twice the arrival distance in a frame: one that
// passes the train within it arrives in that frame instead of swinging round the train (its item
// already out of the backpack), whether the train stands or moves.
TEST_F(ShardTransferTest, AtSlowFramesAShardThatPassesTheTrainArrives) {
    struct Case {
        const char* name;
        Vec2 trainVelocity;
    };
    for (const Case& c : {Case{"standing train", {0, 0}}, Case{"moving train", {2, 0}}}) {
        SCOPED_TRACE(c.name);
        startZone({20, 5});
        backend.setFrameSeconds(0.125);
        backpack(3);
        standAt(kZone);
        courier->StartTransfer();
        // Each shard flies 5 units at 17 a second: 0.3 s, three frames; the last leaves 1.1 s in.
        for (double until = now() + 2.5; now() < until;) {
            engine->runFrame();
            find("train")->setPosition(find("train")->position() + Vec3(c.trainVelocity * float(Time::deltaTime())));
        }
        EXPECT_FLOAT_EQ(items(), 0);
        EXPECT_FLOAT_EQ(exp(), 3);
        EXPECT_EQ(shards().UsedCount(), 0);
        backend.setFrameSeconds(kFrame);
    }
}
