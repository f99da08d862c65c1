/*
 * Checks who may hurt whom. A HitBox leads from a struck object to the damageable of the object it
 * names, and the attacker's DoDamage then accepts or refuses the hit by the target's side.
 * RecordingTarget stands at the receiving end with a side the test picks, so a refused hit shows
 * as an empty list. The last test takes the same path through physics contacts instead of direct
 * calls.
 */
#include "Enemy/EnemyBaseController.h"
#include "game/player/PlayerFixture.h"
#include "game/unit/RecordingTarget.h"

using namespace platform;
using Tanglewick::EnumSets::HostilityIdentifier;

namespace {
// The side test tries just the values listed here, so a new side is not covered until it is added.
constexpr HostilityIdentifier kSides[] = {HostilityIdentifier::Hostile, HostilityIdentifier::Friendly,
                                          HostilityIdentifier::Player, HostilityIdentifier::Object,
                                          HostilityIdentifier::UnDefined};
}

class DamageContractTest : public PlayerTest {
protected:
    RecordingTarget& target(HostilityIdentifier side) {
        auto* t = make("target").addComponent<RecordingTarget>();
        t->side = side;
        return *t;
    }
};

TEST_F(DamageContractTest, AHitBoxServesOnlyTheDamageableOfTheObjectItNames) {
    RecordingTarget& damageable = target(HostilityIdentifier::Hostile);
    SceneObject& plain = make("no damageable");
    auto* first = make("box").addComponent<HitBox>();
    auto* second = make("box").addComponent<HitBox>();
    auto* unset = make("box").addComponent<HitBox>();
    first->SetTarget(&damageable.object());
    second->SetTarget(&damageable.object());
    EXPECT_EQ(first->GetDamageable(), &damageable);
    EXPECT_EQ(second->GetDamageable(), &damageable);
    EXPECT_EQ(unset->GetDamageable(), nullptr);
    unset->SetTarget(&plain);
    EXPECT_EQ(unset->GetDamageable(), nullptr);

    // The box must not hand out a stale pointer: once its target is gone, the lookup has to give
    // null.
    engine->destroy(damageable.object());
    frames(1);
    EXPECT_EQ(first->GetDamageable(), nullptr);
}

TEST_F(DamageContractTest, EnemiesHitOnlyPlayerTargetsAndTheCharacterOnlyHostileOnes) {
    auto* enemyAttack = enemy({6, 0}).getComponent<EnemyBaseController>();
    for (HostilityIdentifier side : kSides) {
        // Each attacker gets a fresh target, so the hits of one cannot hide those of the other.
        RecordingTarget& byEnemy = target(side);
        RecordingTarget& byCharacter = target(side);
        enemyAttack->DoDamage(byEnemy, 3, 10);
        player->DoDamage(byCharacter, 14, 30);
        using Hits = std::vector<std::pair<int, float>>;
        Hits enemyHits = side == HostilityIdentifier::Player ? Hits{{3, 10}} : Hits{};
        Hits characterHits = side == HostilityIdentifier::Hostile ? Hits{{14, 30}} : Hits{};
        EXPECT_EQ(byEnemy.hits, enemyHits) << *NameOf(side);
        EXPECT_EQ(byCharacter.hits, characterHits) << *NameOf(side);
    }
    EXPECT_EQ(plays(10), 1u); // only for the accepted hit
}

TEST_F(DamageContractTest, EnemyContactHurtsTheCharacterThroughItsHitBoxOnly) {
    LogCapture log;
    // Tagged "Player" like the character, but without a hit box, or with one that serves no
    // damageable: their contacts do nothing.
    for (bool withHitBox : {false, true}) {
        SceneObject& decoy = make("decoy");
        decoy.setTag("Player");
        decoy.setLayer(1);
        // The flag counts as 0 or 1, which puts the decoys at y 0 and y 5, each with its own enemy
        // 0.8 to the right.
        decoy.setPosition({10, 5.0f * withHitBox, 0});
        decoy.addComponent<Body2D>();
        decoy.addComponent<CircleCollider2D>();
        if (withHitBox) decoy.addComponent<HitBox>()->SetTarget(&make("plain"));
        enemy({10.8f, 5.0f * withHitBox});
    }
    enemy({1, 0}); // touching the character
    frames(2);
    // The loss is the enemy's damage exactly once, although two frames have run.
    EXPECT_EQ(health(), fullHealth() - recordValue("PigMan", PropertyType::Dmg));
    EXPECT_EQ(plays(0), 1u);
    // Health alone would not show a decoy contact that ended in a logged exception or error.
    EXPECT_EQ(log.count(LogLevel::Exception), 0u);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}
