/*
 * Runs units of the real table through levels, damage, callbacks and a physics query. SetUp adds a
 * train and an enemy to the character of the base fixture, and spawnAt brings a unit to a level
 * with full resources. Most expected numbers are read from the records, so they follow the table
 * when it changes, but a few, such as the backpack limit of 10, are literals. The last test joins
 * the whole attack path: overlap query, hit box, damageable, DoDamage.
 */
#include <vector>

#include "game/player/PlayerFixture.h"
#include "game/unit/RecordingTarget.h"
#include "platform/physics/Physics2D.h"

using namespace platform;

namespace {
// Stands for a component that listens.
struct Listener : platform::Tracked {
    // Separate lists show which member was called when two callbacks share one target.
    std::vector<float> health, other;
    std::vector<std::pair<float, float>> maxHealth;
    void OnHealth(float v) { health.push_back(v); }
    void OnOther(float v) { other.push_back(v); }
    void OnMaxHealth(float from, float to) { maxHealth.emplace_back(from, to); }
};
} // namespace

// The character, a train unit and an enemy, each from its record of the real UnitData table.
class RealUnitsTest : public PlayerTest {
protected:
    UnitInfo* train = nullptr;
    UnitInfo* pig = nullptr;

    void SetUp() override {
        // Has to come first, because the lines below use the character and the engine it prepares.
        PlayerTest::SetUp();
        property(PropertyType::AtkCD).SetBaseValue(1000); // the character holds still
        auto doc = Document::parse("train", R"({"objects": [{"name": "Train", "layer": 9, "components": [
            {"type": "UnitInfo", "fields": {"_id": "Train", "_level": 1}}]}]})");
        train = engine->instantiate(*doc)->getComponent<UnitInfo>();
        pig = &enemy({0, 2});
    }
    // What the enemy registry does to a unit it spawns.
    static void spawnAt(UnitInfo& u, int level) {
        // The level is set before ReLive, which refills health to the maximum of the level it
        // finds.
        u.SetLevel(level);
        u.OnGet();
        u.ReLive();
    }
};

TEST_F(RealUnitsTest, EachRecordLevelsItsUnitAndItsResourcesDrainAndRefill) {
    for (UnitInfo* u : {unit, train, pig}) spawnAt(*u, 3);
    struct Expect {
        UnitInfo* u;
        float health;
    };
    // Pairs each unit with the maximum health its own record gives at level 3.
    for (auto [u, full] : {Expect{unit, recordValue("Player", PropertyType::MaxHealth, 3)},
                           Expect{train, recordValue("Train", PropertyType::MaxHealth, 3)},
                           Expect{pig, recordValue("PigMan", PropertyType::MaxHealth, 3)}}) {
        EXPECT_EQ(u->GetResource(ResourceType::Health), full) << u->ID();
        int deaths = 0;
        u->SetDeadAction({*u, [&] { ++deaths; }});
        // More than any of the three units has at level 3, so health must stop at 0 and not go
        // negative.
        u->AddLife(-1000);
        EXPECT_EQ(u->GetResource(ResourceType::Health), 0) << u->ID();
        EXPECT_TRUE(u->isDead()) << u->ID();
        EXPECT_EQ(deaths, 1) << u->ID();
        u->ReLive();
        EXPECT_EQ(u->GetResource(ResourceType::Health), full) << u->ID();
        // The action refers to the local deaths counter, which ends with this pass of the loop.
        // Left in place, it would write to a dead variable at the unit's next death.
        u->SetDeadAction(nullptr);
    }
    // Every property reads its record's formula at the unit's level.
    auto atLevel3 = [](const char* id, PropertyType type) { return JsonAsset<UnitData>::Get(id)->GetValue(type, 3); };
    // One property is sampled from each of the three records and compared with the formula
    // evaluated directly.
    EXPECT_FLOAT_EQ(property(PropertyType::MeleeDamage).Value(), atLevel3("Player", PropertyType::MeleeDamage));
    EXPECT_FLOAT_EQ((*train)[PropertyType::TrainBullet_Rate].Value(),
                    atLevel3("Train", PropertyType::TrainBullet_Rate));
    EXPECT_FLOAT_EQ((*pig)[PropertyType::MoveSpeed].Value(), atLevel3("PigMan", PropertyType::MoveSpeed));

    // The clamp shows only while 50 is above the train's MaxExp at level 3.
    train->SetResource(ResourceType::Exp, 50);
    EXPECT_EQ(train->GetResource(ResourceType::Exp),
              recordValue("Train", PropertyType::MaxExp, 3)); // clamped to MaxExp
    // Emptied beforehand, so that a refill by ReLive would be noticed.
    train->SetResource(ResourceType::Bullet, 0);
    unit->SetResource(ResourceType::BackpackItemCount, 15);
    EXPECT_EQ(unit->GetResource(ResourceType::BackpackItemCount), 10); // BackpackMaxCapacity
    // ReLive treats resources differently: experience and the backpack go to 0, while bullets stay
    // as they were.
    for (UnitInfo* u : {unit, train}) u->ReLive();
    EXPECT_EQ(train->GetResource(ResourceType::Exp), 0);
    EXPECT_EQ(train->GetResource(ResourceType::Bullet), 0); // not refilled
    EXPECT_EQ(unit->GetResource(ResourceType::BackpackItemCount), 0);
}

TEST_F(RealUnitsTest, CallbacksFollowTheLevelAndAreRemovedByTargetAndMember) {
    Listener a, b;
    // Three callbacks that differ in target or in member. Removing one must leave the other two,
    // which share either its target or its member.
    unit->SetCallBack(ResourceType::Health, {&a, &Listener::OnHealth});
    unit->SetCallBack(ResourceType::Health, {&a, &Listener::OnOther});
    unit->SetCallBack(ResourceType::Health, {&b, &Listener::OnHealth});
    unit->SetCallBack(PropertyType::MaxHealth, {&a, &Listener::OnMaxHealth});
    unit->SetLevel(2);
    unit->ReLive(); // reads MaxHealth at the new level first
    const float lv1 = recordValue("Player", PropertyType::MaxHealth, 1);
    const float lv2 = recordValue("Player", PropertyType::MaxHealth, 2);
    EXPECT_EQ(a.maxHealth, (std::vector<std::pair<float, float>>{{lv1, lv2}}));
    // The refill is a single step straight to the new maximum, so listeners see no value in
    // between.
    EXPECT_EQ(a.health, (std::vector<float>{lv2}));

    // The callback is built anew here; it matches the stored one by target and member, not by
    // identity.
    unit->RemoveCallBack(ResourceType::Health, {&a, &Listener::OnHealth});
    unit->AddLife(-10);
    EXPECT_EQ(a.health, (std::vector<float>{lv2}));
    EXPECT_EQ(a.other, (std::vector<float>{lv2, lv2 - 10}));
    EXPECT_EQ(b.health, (std::vector<float>{lv2, lv2 - 10}));

    // The character's own callbacks are untouched by the removal of others.
    property(PropertyType::MoveSpeed).SetAddValue(1);
    EXPECT_EQ(player->MoveSpeed, 6);
}

TEST_F(RealUnitsTest, AMeleeStyleBoxQueryHitsOnlyHostileHitBoxesWithTheMeleeDamageAndForce) {
    // A blade turned to point up from the character: two wide, four long.
    SceneObject& blade = make("blade");
    blade.setLayer(7);
    blade.setLocalRotation(Quat::aboutZ(90));
    auto* box = blade.addComponent<BoxCollider2D>();
    box->setTrigger(true);
    // The quarter turn carries local x to world y, so the box covers x -1 to 1 and y 0 to 4. The
    // pig at (0, 2), the recorder's box at (0, 3) and the train's at (-0.5, 1) fall inside.
    // Unturned it would cover x 0 to 4 and y -1 to 1, and reach the enemy at (2.5, 0).
    box->setSize({4, 2});
    box->setOffset({2, 0});

    auto& recorder = *make("recorder").addComponent<RecordingTarget>();
    hitBoxAt({0, 3}, nullptr, &recorder.object());
    SceneObject& trainHitBox = hitBoxAt({-0.5f, 1}, nullptr, &train->object()); // a unit with no damageable
    trainHitBox.setLayer(9);
    UnitInfo& aside = enemy({2.5f, 0}); // where the blade would reach if it were not turned

    ContactFilter2D filter;
    filter.useLayerMask = true;
    // Player and Train are in the mask so that the query also returns boxes that must not be hurt;
    // the steps after it have to sort them out.
    filter.layerMask = (1u << Physics2D::nameToLayer("EnemyHit")) | (1u << Physics2D::nameToLayer("Player")) |
                       (1u << Physics2D::nameToLayer("Train"));
    std::vector<Collider2D*> found;
    Physics2D::overlapCollider(*box, filter, found);
    EXPECT_EQ(found.size(), 4u); // the pig's, the recorder's, the train's and the character's own

    int damage = static_cast<int>(property(PropertyType::MeleeDamage).Value());
    for (Collider2D* c : found) {
        HitBox* hitBox = c->object().getComponent<HitBox>();
        if (!hitBox) continue;
        // The train's hit box drops out here with a null damageable. The rest go to DoDamage,
        // which refuses any side but Hostile, so the character does not hurt itself.
        if (IDamageable* target = hitBox->GetDamageable()) player->DoDamage(*target, damage, 30);
    }
    EXPECT_EQ(pig->GetResource(ResourceType::Health), pigHealth() - static_cast<float>(damage));
    EXPECT_EQ(recorder.hits, (std::vector<std::pair<int, float>>{{damage, 30}}));
    EXPECT_EQ(aside.GetResource(ResourceType::Health), pigHealth());
    EXPECT_EQ(train->GetResource(ResourceType::Health), recordValue("Train", PropertyType::MaxHealth));
    EXPECT_EQ(health(), fullHealth());
    // One play for each accepted hit, the pig's and the recorder's.
    EXPECT_EQ(plays(10), 2u);
    EXPECT_EQ(plays(0), 0u);
}
