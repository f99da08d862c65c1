/*
 * Steers the character with a simulated finger and keys, places enemies around it, and checks what
 * the controller does to the body, facing, target, sounds and markers. Time moves through
 * frames(), and the touch, drag and lift helpers run one frame each, so an expected timer or play
 * count follows from the frames run so far. The facing and target tests raise the attack cooldown
 * to keep attacks out of the way, while the attack tests set it to one second, which is 16 frames.
 * Health, hurt sounds and the backpack marker change within the call itself, without a frame.
 */
#include "Bullet.h"
#include "Utilities/PoolManager.h"
#include "game/player/PlayerFixture.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {
// Tolerance for positions that come out of camera or fill arithmetic and need not match to the
// last bit.
constexpr float kNear = 1e-4f;

// AttackTarget() is this child with the collider, not the enemy's root object, so tests compare
// against it. The template must have the child, as the result is dereferenced unchecked.
SceneObject& hitBoundsOf(UnitInfo& enemy) { return *enemy.object().findChild("HitBounds"); }
} // namespace

class PlayerControllerTest : public PlayerTest {
protected:
    Color tint() { return character().getComponent<Renderer>()->material().getColor("_Tint"); }
    Quat attackBoxRotation() { return part("AttackBox").localRotation(); }
};

TEST_F(PlayerControllerTest, TheStickSteersAtMoveSpeedAndReleasingItStopsTheCharacterFacingRight) {
    // The drag is (300, 400), 500 long, so its direction is (300, 400) / 500 = (0.6, 0.8).
    touch({500, 300});
    drag({800, 700});
    EXPECT_EQ(body().velocity(), (Vec2{3, 4})); // (0.6, 0.8) at MoveSpeed 5
    EXPECT_EQ(player->MovementState(), PlayerMovementState::Walk);
    EXPECT_EQ(player->Direction(), PlayerDirection::Right); // x / y = 0.75
    drag({500, 700});
    EXPECT_EQ(player->Direction(), PlayerDirection::UP);
    EXPECT_EQ(attackBoxRotation(), Quat::aboutZ(90));

    // Facing does not keep the last direction here: it was UP, and letting go turns both the
    // character and its attack box back to the right.
    lift({500, 700});
    EXPECT_EQ(body().velocity(), Vec2{});
    EXPECT_EQ(player->MovementState(), PlayerMovementState::Idle);
    EXPECT_EQ(player->Direction(), PlayerDirection::Right);
    EXPECT_EQ(attackBoxRotation(), Quat::aboutZ(0));

    touch({500, 300});
    drag({400, 300}); // (-1, 0)
    EXPECT_EQ(player->Direction(), PlayerDirection::Left);
    EXPECT_EQ(attackBoxRotation(), Quat::aboutZ(180));
}

TEST_F(PlayerControllerTest, FacingTurnsVerticalUpToARatioOfExactlyOneHalf) {
    property(PropertyType::AtkCD).SetBaseValue(1000); // facing only, no attacks
    UnitInfo& target = enemy({0, 0});
    struct Case {
        Vec2 at;
        PlayerDirection facing;
        float angle;
    };
    // The rule compares |x| / |y| with 0.5: 1 / 2 is exactly 0.5 and still turns vertical, 1.01 /
    // 2 = 0.505 turns sideways. The last case has y = 0, where the ratio has no finite value and
    // the facing must still be Left. The farthest case is about 2.26 away, inside the melee radius
    // of 2.6.
    const Case cases[] = {
        {{1, 2}, PlayerDirection::UP, 90},        {{-1, 2}, PlayerDirection::UP, 90},
        {{1, -2}, PlayerDirection::Down, -90},    {{-1, -2}, PlayerDirection::Down, -90},
        {{1.01f, 2}, PlayerDirection::Right, 0},  {{-1.01f, 2}, PlayerDirection::Left, 180},
        {{1.01f, -2}, PlayerDirection::Right, 0}, {{-2, 0}, PlayerDirection::Left, 180},
    };
    for (const Case& c : cases) {
        target.object().setPosition({c.at.x, c.at.y, 0});
        frames(1);
        // Checked first and fatally, because without a target the facing would say nothing about
        // the ratio.
        ASSERT_EQ(player->AttackTarget(), &hitBoundsOf(target)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(player->Direction(), c.facing) << c.at.x << "," << c.at.y;
        EXPECT_EQ(attackBoxRotation(), Quat::aboutZ(c.angle)) << c.at.x << "," << c.at.y;
    }
}

TEST_F(PlayerControllerTest, OnlyAnEnabledHitBoxUnderAnEnemyIsATargetAndTheNearestWins) {
    property(PropertyType::AtkCD).SetBaseValue(1000);
    // Nearer than the real enemy, but none of them may be chosen.
    SceneObject& plain = make("not an enemy");
    // The box has a parent and a target, but neither is a unit, so being on the right layer and
    // only 0.5 away is not enough.
    hitBoxAt({0.5f, 0}, &plain, &plain);
    UnitInfo& far = enemy({2.5f, 0});
    hitBoxAt({0, 0.5f}, nullptr, &far.object()); // no parent at all
    // A genuine enemy at 0.8 whose collider is off, so the overlap search must not report it.
    UnitInfo& switchedOff = enemy({0, -0.8f});
    hitBoundsOf(switchedOff).getComponent<CircleCollider2D>()->setEnabled(false);
    frames(1);
    EXPECT_EQ(player->AttackTarget(), &hitBoundsOf(far));

    // At 1.5 this enemy beats the one at 2.5. The current target is not held on to: the choice is
    // made again in the next frame.
    UnitInfo& near = enemy({-1.5f, 0});
    frames(1);
    EXPECT_EQ(player->AttackTarget(), &hitBoundsOf(near));
}

TEST_F(PlayerControllerTest, OfTwoEnemiesAtTheSameDistanceTheFirstFoundStays) {
    property(PropertyType::AtkCD).SetBaseValue(1000);
    SceneObject& a = hitBoundsOf(enemy({0, 2}));
    SceneObject& b = hitBoundsOf(enemy({0, -2}));
    frames(1);
    // The overlap list runs by serial.
    auto serial = [](SceneObject& o) { return o.getComponent<CircleCollider2D>()->serial(); };
    // Both are 2 away, so a later one must be strictly nearer to replace the first. The expected
    // target is worked out from the serials, so the test does not depend on which collider was
    // created first.
    EXPECT_EQ(player->AttackTarget(), serial(a) < serial(b) ? &a : &b);
}

TEST_F(PlayerControllerTest, AttacksStartOncePerCooldownAndOnlyWithATarget) {
    property(PropertyType::AtkCD).SetBaseValue(1);
    frames(32); // no target: the timer just grows
    EXPECT_FLOAT_EQ(player->AttackTimer(), 2);
    EXPECT_EQ(plays(9), 0u);

    // The timer stands at 2, past the cooldown of 1, so the attack starts in the first frame that
    // finds a target.
    enemy({2, 0});
    frames(1);
    EXPECT_EQ(plays(9), 1u);
    EXPECT_FLOAT_EQ(player->AttackTimer(), kFrame); // restarted, then this frame's time
    // The timer goes from 1/16 to 16/16 in these frames, but the last of them still began at
    // 15/16. The next frame begins at exactly 1, and reaching the cooldown is enough to attack.
    frames(15);
    EXPECT_EQ(plays(9), 1u);
    frames(1); // one second after the first
    EXPECT_EQ(plays(9), 2u);
}

TEST_F(PlayerControllerTest, RangeModeSearchesTheWideAreaAndStartsRangeAttacks) {
    property(PropertyType::AtkCD).SetBaseValue(1);
    // At 6 the enemy lies between the melee radius of 2.6 and the range radius of 10, so the mode
    // alone decides whether it is found.
    enemy({6, 0}); // out of melee reach
    // 20 frames are 1.25 s, longer than the cooldown, so only the lack of a target can hold the
    // attack back.
    frames(20);
    EXPECT_EQ(player->AttackTarget(), nullptr);
    EXPECT_EQ(plays(9), 0u);

    backend.pressKey(Key::Digit2);
    frames(1);
    EXPECT_EQ(player->BehaviourState(), PlayerBehaviourState::AutoRange);
    EXPECT_EQ(plays(9), 1u);
    EXPECT_EQ(player->AttackState(), PlayerAttackState::RangeAttack);
    EXPECT_FLOAT_EQ(player->AttackTimer(), kFrame);
    // The attack's start queued the volley: its first bullet leaves the muzzle half a second on.
    const auto& out = PoolManager::GetInstance()->PrefabPools().at("Bullet")->UsedList;
    // The attack's own frame was the first tick. Six more make 7/16 s, just short of the half
    // second.
    frames(6);
    EXPECT_TRUE(out.empty());
    frames(1); // 8 ticks of the character's clock, this one included
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front()->getComponent<Bullet>()->FiredFrom(), part("Gun").position());

    // Key 2 is let go first so that only key 1 is down. Back in melee mode the enemy at 6 is out
    // of reach, and the old target is dropped in the same frame.
    backend.releaseKey(Key::Digit2);
    backend.pressKey(Key::Digit1);
    frames(1);
    EXPECT_EQ(player->BehaviourState(), PlayerBehaviourState::AutoMelee);
    EXPECT_EQ(player->AttackTarget(), nullptr);
}

TEST_F(PlayerControllerTest, ButtonBOrSpaceSprintsAtDashSpeedUntilReleased) {
    touch({500, 300});
    // This drag is 100 long and the one in the first test 500, yet both give the full speed of 5:
    // here only the direction counts.
    drag({600, 300});
    EXPECT_EQ(body().velocity(), (Vec2{5, 0}));
    // The finger still holds the stick, so the sprint changes the speed and not the direction. The
    // 9 replaces the walking 5 and is not added to it.
    stick->OnPointDown(1);
    frames(1);
    EXPECT_EQ(body().velocity(), (Vec2{9, 0}));
    stick->OnPointUp(1);
    frames(1);
    EXPECT_EQ(body().velocity(), (Vec2{5, 0}));

    backend.pressKey(Key::Space);
    frames(1);
    EXPECT_EQ(body().velocity(), (Vec2{9, 0}));
    backend.releaseKey(Key::Space);
    frames(1);
    EXPECT_EQ(body().velocity(), (Vec2{5, 0}));
}

TEST_F(PlayerControllerTest, AHitBeyondTheHealthLeftKillsWithSoundAndARedFlashThatRestarts) {
    int deaths = 0;
    // The action is bound to the unit as its owner and counts each run.
    unit->SetDeadAction({*unit, [&] { ++deaths; }});
    // 3 health against 5 damage would give -2, and the health must stop at 0.
    unit->SetResource(ResourceType::Health, 3);
    player->DamageTaken(5, 10);
    EXPECT_EQ(plays(0), 1u);
    EXPECT_EQ(health(), 0);
    EXPECT_EQ(deaths, 1);
    frames(1);
    Color firstFrame = tint(); // full red, faded by one frame
    // Red and alpha fade together while green and blue stay 0, so equal r and a mean the tint is
    // red on its way to clear.
    EXPECT_EQ(firstFrame.r, firstFrame.a);
    EXPECT_GT(firstFrame.a, 0.5f);
    EXPECT_EQ(firstFrame.g + firstFrame.b, 0);
    frames(1);
    EXPECT_LT(tint().a, firstFrame.a);

    // The health is already 0, and the hit still plays the sound and runs the dead action a second
    // time.
    player->DamageTaken(1, 10); // during the flash
    EXPECT_EQ(plays(0), 2u);
    EXPECT_EQ(deaths, 2);
    frames(1);
    // Exact equality shows that the flash began again from full red instead of going on from the
    // faded tint.
    EXPECT_EQ(tint(), firstFrame);
    // With the frame before, the flash has now had 4 frames, 0.25 s, and must be over.
    frames(3);
    EXPECT_EQ(tint(), Color::clear());
}

TEST_F(PlayerControllerTest, AContactAheadOfTheSteeringDirectionStopsItsTargetPoint) {
    struct Case {
        Vec2 contact;
        bool stops;
    };
    // The body is at the origin and steers along (1, 0). A contact at (1, 0.9) is about 42 degrees
    // off that line and stops it; one at (0, 1) is 90 degrees off and does not. A contact at the
    // body itself has no direction and counts as ahead.
    const Case cases[] = {
        {{1, 0}, true},  {{1, 0.9f}, true}, {{0, 0}, true},   // straight, slanting, at the body itself
        {{0, 1}, false}, {{-1, 1}, false},  {{-1, 0}, false}, // square to it, behind
    };
    for (const Case& c : cases) {
        // Set anew for each case, since a stopping contact leaves the target point at the body.
        player->NavTargetPosition = {1, 0};
        Collision2D contact;
        contact.point = c.contact;
        player->onCollisionStay(contact);
        EXPECT_EQ(player->NavTargetPosition, (c.stops ? Vec2{} : Vec2{1, 0})) << c.contact.x << "," << c.contact.y;
    }

    // Walking into a wall: every step's contact takes the target point back to the body.
    SceneObject& wall = make("wall");
    // The wall is 1 wide, so its near face is at x = 1.5, and a body of radius 0.6 is held at
    // about 0.9. Without the wall, 16 frames at speed 5 would carry it some 5 units.
    wall.setPosition({2, 0, 0});
    wall.addComponent<BoxCollider2D>()->setSize({1, 10});
    touch({500, 300});
    drag({600, 300});
    frames(16);
    EXPECT_LT(body().position().x, 1);
    EXPECT_EQ(player->NavTargetPosition, body().position());
}

TEST_F(PlayerControllerTest, PushedBeyondTheLeftEdgeOfTheViewItIsPutBackOnTheEdgeInTheSameFrame) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    float leftEdge = camera->viewportToWorld({0, 0.5f, 0}).x;
    // Moved directly, past the controller. The y of 2 is inside the view and must come through
    // unchanged.
    body().setPosition({leftEdge - 5, 2});
    frames(1);
    EXPECT_NEAR(character().position().x, leftEdge, kNear);
    EXPECT_NEAR(character().position().y, 2, kNear);
    // If only the drawn object had been corrected, the body would pull it out of view again in
    // these frames.
    frames(10); // the body stays where it was put back
    EXPECT_NEAR(body().position().x, leftEdge, kNear);
}

TEST_F(PlayerControllerTest, TheBackpackMarkerShowsTheFillWhileTheBackpackIsNotEmpty) {
    SceneObject& marker = part("Backpack");
    SceneObject& fill = *marker.findChild("Fill");
    unit->SetResource(ResourceType::BackpackItemCount, 3);
    EXPECT_TRUE(marker.activeSelf());
    // The fill's height is count / capacity - 1, with a capacity of 10 here: 3 gives -0.7, 10
    // gives 0 and an empty backpack gives -1.
    EXPECT_NEAR(fill.localPosition().y, -0.7f, kNear);
    unit->SetResource(ResourceType::BackpackItemCount, 10);
    EXPECT_NEAR(fill.localPosition().y, 0, kNear);
    unit->SetResource(ResourceType::BackpackItemCount, 0);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_NEAR(fill.localPosition().y, -1, kNear);

    // No capacity: the count is clamped to 0 and the fill shows empty, not at an undefined height.
    unit->SetResource(ResourceType::BackpackItemCount, 3);
    property(PropertyType::BackpackMaxCapacity).SetBaseValue(0);
    unit->SetResource(ResourceType::BackpackItemCount, 1);
    EXPECT_EQ(unit->GetResource(ResourceType::BackpackItemCount), 0);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(fill.localPosition().y, -1);
}

TEST_F(PlayerControllerTest, ThePickupCircleFollowsItsPropertyUntilTheControllerIsDestroyed) {
    // Fetched now because part() goes through the player pointer, which must not be used once the
    // controller is destroyed.
    auto* magnet = part("Magnet").getComponent<CircleCollider2D>();
    SceneObject& marker = part("Backpack");
    EXPECT_FLOAT_EQ(magnet->radius(), 4); // ShardPickupRadius, set at start
    property(PropertyType::ShardPickupRadius).SetAddValue(1);
    EXPECT_FLOAT_EQ(magnet->radius(), 5);

    engine->destroy(*player);
    frames(1);
    // The unit lives on; none of the controller's callbacks may run any more.
    property(PropertyType::ShardPickupRadius).SetAddValue(2);
    property(PropertyType::MoveSpeed).SetAddValue(1);
    unit->SetResource(ResourceType::BackpackItemCount, 3);
    // A callback still bound would have made this 4 + 2 = 6.
    EXPECT_FLOAT_EQ(magnet->radius(), 5);
    EXPECT_FALSE(marker.activeSelf());
}
