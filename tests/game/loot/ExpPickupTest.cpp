/*
 * Checks how dropped pickups hop, are caught by the magnet, fly to the character and end as
 * backpack items. Reservations tie these steps together: a caught pickup holds a place in the
 * backpack, counted by PendingCount, until it is collected, released or gives up. Pickups come
 * from a shared pool, so the fixture clears the state of the last use before a new hop starts.
 * Some tests call the trigger and frame handlers directly to fix the moment exactly, while others
 * leave them to the engine's frames and physics.
 */
#include <algorithm>
#include <vector>

#include "Exp.h"
#include "ExpCollectForceField.h"
#include "game/enemy/EnemyFixture.h"

using namespace platform;

// Pickups in the real battle, dropped as a dying enemy drops them, next to the character
// standing at the origin with its magnet.
class ExpPickupTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the next line could go through a game that is not there.
        if (HasFatalFailure()) return;
        magnet = game->Player->findChild("Magnet")->getComponent<ExpCollectForceField>();
        ASSERT_NE(magnet, nullptr);
    }

    // Takes an object from the pool and resets it by hand, because a reused pickup may still carry
    // the target, flags and reservation of its last use. The position is set before ReStart, as
    // the hop starts from it.
    Exp& drop(Vec3 at) {
        SceneObject& pickup = PoolManager::GetInstance()->GetObject("Exp");
        pickup.setPosition(at);
        Exp& exp = *pickup.getComponent<Exp>();
        exp.targetTransform = nullptr;
        exp.isUsed = false;
        exp.jumpComplete = false;
        ExpCollectForceField::Unreserve(exp);
        exp.ReStart();
        return exp;
    }
    // A pickup lying far from the magnet, caught or not.
    Exp& lying(bool caught = false) {
        // Twenty units up is beyond the magnet's own reach, yet inside the thirty at which a
        // caught pickup gives up.
        Exp& exp = drop({0, 20, 0});
        // This only offers the pickup to the magnet: with no room left it stays unreserved, which
        // the tests of a full backpack rely on.
        if (caught) magnet->onTriggerEnter(colliderOf(exp));
        return exp;
    }
    void backpack(float capacity, float items) {
        playerUnit()[PropertyType::BackpackMaxCapacity].SetBaseValue(capacity);
        playerUnit().SetResource(ResourceType::BackpackItemCount, items);
    }
    // Returns a pickup to its pool and drops that same pickup again at once.
    Exp& releaseAndDropAgain(Exp& exp, Vec3 at) {
        PoolManager::GetInstance()->Release("Exp", &exp.object());
        // Makes the pool hand out this very object next. Callers assert that they got it back,
        // since a different pickup would carry nothing over from the first use.
        handOutNext(expPool().FreeList, exp.object());
        return drop(at);
    }
    float items() { return playerUnit().GetResource(ResourceType::BackpackItemCount); }
    static Collider2D& colliderOf(Exp& exp) { return *exp.object().getComponent<Collider2D>(); }
    Collider2D& character() { return *game->Player->getComponent<Collider2D>(); }
    static bool isFree(Exp& exp) {
        auto& free = expPool().FreeList;
        return std::find(free.begin(), free.end(), Ref<SceneObject>(&exp.object())) != free.end();
    }

    ExpCollectForceField* magnet = nullptr;
};

TEST_F(ExpPickupTest, TheMagnetCatchesOnlyWhileTheBackpackHasRoomBesideThePickupsOnTheirWay) {
    struct Case {
        float capacity, items;
        int reserved;
        bool caught;
    };
    // A catch needs items plus reservations to stay below the capacity: 3 + 2 = 5 leaves no place
    // out of 5, while 3 + 1 = 4 leaves one.
    for (Case c : {Case{5, 3, 2, false}, Case{5, 3, 1, true}, Case{5, 4, 0, true}, Case{5, 5, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.capacity << " room, " << c.items << " items, " << c.reserved
                                        << " reserved");
        backpack(c.capacity, c.items);
        // These catches pass through the same check for room, so their count is asserted before
        // the pickup under test arrives.
        for (int i = 0; i < c.reserved; ++i) lying(true);
        ASSERT_EQ(ExpCollectForceField::PendingCount(), c.reserved);
        Exp& exp = lying();
        magnet->onTriggerEnter(colliderOf(exp));
        EXPECT_EQ(ExpCollectForceField::IsReserved(exp), c.caught);
        EXPECT_EQ(exp.targetTransform == &magnet->object(), c.caught);
        magnet->onTriggerEnter(colliderOf(exp)); // entering again reserves it once at most
        EXPECT_EQ(ExpCollectForceField::PendingCount(), c.reserved + (c.caught ? 1 : 0));
        // Releasing the pickups gives back their reservations; one left over would take room from
        // the next case.
        PoolManager::GetInstance()->ReleaseAll();
        ASSERT_EQ(ExpCollectForceField::PendingCount(), 0);
    }
}

TEST_F(ExpPickupTest, TouchingTheCharacterCollectsWhileThereIsRoomOrWhenThePickupWasCaught) {
    struct Case {
        float capacity, items;
        int othersReserved;
        bool caught, collected;
    };
    // A caught pickup may use the place it reserved: 4 items and its own reservation fill all 5
    // places, yet it is collected. An uncaught one needs a place that nobody reserved, so 3 items
    // and 2 others on their way turn it away.
    for (Case c : {Case{5, 3, 2, false, false}, Case{5, 4, 0, true, true}, Case{5, 3, 0, false, true},
                   Case{5, 5, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.capacity << " room, " << c.items << " items, " << c.othersReserved
                                        << " others reserved, caught " << c.caught);
        backpack(c.capacity, c.items);
        for (int i = 0; i < c.othersReserved; ++i) lying(true);
        Exp& exp = lying(c.caught);
        exp.exp = 5; // a pickup always adds one item
        exp.onTriggerEnter(character());
        EXPECT_EQ(items(), c.items + (c.collected ? 1 : 0));
        EXPECT_EQ(exp.isUsed, c.collected);
        EXPECT_EQ(isFree(exp), c.collected);
        EXPECT_EQ(exp.object().activeSelf(), !c.collected);
        // Collecting a caught pickup also ends its reservation. If it stayed, the same place would
        // count twice, as an item and as pending.
        EXPECT_EQ(ExpCollectForceField::PendingCount(), c.othersReserved + (c.caught && !c.collected ? 1 : 0));
        exp.onTriggerEnter(character()); // a second touch adds nothing
        EXPECT_EQ(items(), c.items + (c.collected ? 1 : 0));
        PoolManager::GetInstance()->ReleaseAll();
    }
}

TEST_F(ExpPickupTest, APickupEnteringTheMagnetFliesAtEightPlusTheCharactersSpeedAndIsCollected) {
    playerUnit()[PropertyType::MoveSpeed].SetBaseValue(3);
    Exp& exp = drop({0, 12, 0});
    runUntil(backend.runTime() + 0.45); // the hop is over
    ASSERT_TRUE(exp.jumpComplete);
    ASSERT_FALSE(ExpCollectForceField::IsReserved(exp));
    exp.object().setPosition({0, 3.5f, 0}); // inside the magnet's circle, clear of the character
    // The overlap is left to the physics, so a few frames are allowed. The loop stops at the
    // catch, so the velocity is read near the start of the flight.
    for (int i = 0; i < 5 && !ExpCollectForceField::IsReserved(exp); ++i) frames(1);
    ASSERT_TRUE(ExpCollectForceField::IsReserved(exp));
    Vec2 v = exp.rb->velocity();
    EXPECT_NEAR(v.length(), 11, 1e-3);
    Vec2 toMagnet = (magnet->object().position() - exp.object().position()).xy().normalised();
    // The dot product of two unit vectors reaches 1 only when they point the same way.
    EXPECT_NEAR(dot(v.normalised(), toMagnet), 1, 1e-3);

    // At 11 units a second, 3.5 units take about a third of a second.
    runUntil(backend.runTime() + 1.0);
    EXPECT_EQ(items(), 1);
    EXPECT_TRUE(isFree(exp));
    EXPECT_EQ(ExpCollectForceField::PendingCount(), 0);
}

TEST_F(ExpPickupTest, ACaughtPickupMoreThanThirtyFromTheMagnetGivesUp) {
    for (float distance : {29.99f, 30.01f}) {
        SCOPED_TRACE(distance);
        Exp& exp = lying(true);
        exp.object().setPosition(magnet->object().position() + Vec3{0, distance, 0});
        // The handler is called directly because a caught pickup flies at 8 units a second or more
        // and would cross the margin of 0.01 in about a millisecond.
        exp.onFrame();
        const bool gaveUp = distance > 30;
        EXPECT_EQ(isFree(exp), gaveUp);
        EXPECT_EQ(ExpCollectForceField::PendingCount(), gaveUp ? 0 : 1);
        EXPECT_EQ(exp.targetTransform.get(), gaveUp ? nullptr : &magnet->object());
        PoolManager::GetInstance()->ReleaseAll();
    }
}

TEST_F(ExpPickupTest, ADroppedPickupHopsToAPointWithinThreeJumpPowersInFourTenthsOfASecond) {
    const Vec3 at{0, 15, 0};
    std::vector<Exp*> drops;
    // Landing points differ from drop to drop, so twenty are taken to judge the spread. The two
    // checks at 0.35 s and 0.42 s enclose the landing at 0.4 s.
    for (int i = 0; i < 20; ++i) drops.push_back(&drop(at));
    runUntil(backend.runTime() + 0.35);
    for (Exp* exp : drops) EXPECT_FALSE(exp->jumpComplete);
    runUntil(backend.runTime() + 0.07);
    float farthest = 0;
    for (Exp* exp : drops) {
        EXPECT_TRUE(exp->jumpComplete);
        farthest = std::max(farthest, (exp->object().position() - at).length());
    }
    EXPECT_LE(farthest, 3 * 1.2f + 1e-4f);
    EXPECT_GT(farthest, 1.2f); // they do spread
}

TEST_F(ExpPickupTest, PickupsOnTheirWayWhenABattleEndsLeaveANewBattleItsFullRoom) {
    // Pre-filled as on the loading screen: the pickups outlive the battle scene.
    expPool().InitPrePool([](Ref<SceneObject> o) { PoolManager::GetInstance()->KeepObject(o); });
    for (int i = 0; i < 3; ++i) lying(true);
    ASSERT_EQ(ExpCollectForceField::PendingCount(), 3);

    game->Restart(2);
    // Checked before another frame runs, so Restart itself has to drop the reservations.
    EXPECT_EQ(ExpCollectForceField::PendingCount(), 0);
    frames(2);
    // The restart replaces the battle, so the pointers taken from the old one have to be fetched
    // again.
    game = GameManager::Singleton();
    ASSERT_NE(game, nullptr);
    magnet = game->Player->findChild("Magnet")->getComponent<ExpCollectForceField>();
    player = game->Player->getComponent<PlayerController>();
    frames(1);
    const int room = static_cast<int>(playerUnit()[PropertyType::BackpackMaxCapacity].Value());
    ASSERT_GT(room, 0);
    // Fills the new backpack exactly. Had the three old reservations survived, the catches would
    // start to fail at i = room - 3.
    for (int i = 0; i < room; ++i) ASSERT_TRUE(ExpCollectForceField::IsReserved(lying(true))) << i;
    EXPECT_FALSE(ExpCollectForceField::IsReserved(lying(true)));
}

TEST_F(ExpPickupTest, APickupReleasedMidHopAndDroppedAgainMakesOnlyItsNewHop) {
    Exp& exp = drop({-8, 15, 0});
    runUntil(backend.runTime() + 0.2);
    ASSERT_FALSE(exp.jumpComplete);
    // The two spots are 16 apart and the reach below is 3.6 + 2.4 = 6, so a position still set by
    // the old hop would lie at least 10 away and stand out.
    const Vec3 at{8, 15, 0};
    Exp& again = releaseAndDropAgain(exp, at);
    ASSERT_EQ(&again, &exp);

    // The first hop would have landed 0.2 s into this one, at the old spot.
    const float reach = 3 * 1.2f + 2 * 1.2f; // the spread plus the height of the arc
    const double landing = backend.runTime() + 0.4;
    bool landedEarly = false;
    float farthest = 0;
    // Stops just short of the landing, so that a hop ending on time is not taken for an early one.
    while (backend.runTime() + 0.02 < landing) {
        frames(1);
        landedEarly = landedEarly || exp.jumpComplete;
        farthest = std::max(farthest, (exp.object().position() - at).length());
    }
    EXPECT_FALSE(landedEarly);
    EXPECT_LE(farthest, reach + 1e-4f);
    runUntil(landing + 0.05);
    EXPECT_TRUE(exp.jumpComplete);
    EXPECT_LE((exp.object().position() - at).length(), 3 * 1.2f + 1e-4f);
}

TEST_F(ExpPickupTest, APickupReleasedWhileFlyingLiesStillWhenDroppedAgain) {
    Exp& exp = lying(true);
    frames(1);
    ASSERT_GT(exp.rb->velocity().length(), 8); // on its way to the magnet
    // A pooled body can keep the speed it was released with, and such a pickup would drift on
    // after landing.
    Exp& again = releaseAndDropAgain(exp, {0, 20, 0});
    ASSERT_EQ(&again, &exp);
    runUntil(backend.runTime() + 0.45);
    ASSERT_TRUE(exp.jumpComplete);
    EXPECT_EQ(exp.rb->velocity(), Vec2{});
    const Vec3 landed = exp.object().position();
    // Exact equality over ten frames shows that neither an old speed nor an old target still moves
    // it.
    frames(10);
    EXPECT_EQ(exp.object().position(), landed);
    EXPECT_FALSE(ExpCollectForceField::IsReserved(exp));
}
