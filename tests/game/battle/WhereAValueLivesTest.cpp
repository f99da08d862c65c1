// In battle a unit's property set is the truth about it: the upgrade cards' bonuses go into it,
// and the HUD and the train's turrets read it. The stat assets stand beside it: no step applies
// their cards or reads them, except the character's ranged volley, which fires as many bullets
// as the character's copy of its stat asset says.
#include "Bullet.h"
#include "Player/PlayerStateData.h"
#include "Train/TrainStateData.h"
#include "Train/TrainWeapon/TrainTurretController.h"
#include "UI/UIBaseController.h"
#include "UI/UIManager.h"
#include "Upgrade/UpgradeManager.h"
#include "game/enemy/EnemyFixture.h"
#include "platform/ui/Image.h"

using namespace platform;

class WhereAValueLivesTest : public EnemyTest {
protected:
    void TearDown() override {
        TrainStateData::instance.reset();
        EnemyTest::TearDown();
    }
    TrainTurretController& turret() {
        for (const auto& root : engine->activeScene()->roots)
            if (auto* car = root->getComponent<TrainController>())
                for (const auto& weapon : car->Weapons())
                    if (auto* t = dynamic_cast<TrainTurretController*>(weapon.get())) return *t;
        throw std::runtime_error("the battle has no turret");
    }
    Image& healthBar() { return *UIManager::Singleton()->currentDisplayedUI()->object().findChild("Health")->getComponent<Image>(); }
};

TEST_F(WhereAValueLivesTest, TheHudAndTheTurretsReadThePropertySetsAndTheVolleyTheStatAssetsCopy) {
    UnitInfo& character = playerUnit();
    UnitInfo& train = *game->Train->getComponent<UnitInfo>();
    ASSERT_NE(PlayerStateData::instance, nullptr); // the character's copy, made at its creation
    PlayerStateData& playerAsset = *PlayerStateData::instance;
    TrainStateData{}.CreateInstance();
    TrainStateData& trainAsset = *TrainStateData::instance;

    // Cards: Vital Heart adds 10 to the character's MaxHealth, Heavy Rounds 1 to the turrets' damage.
    const float maxHealth = character[PropertyType::MaxHealth].Value();
    const float turretDamage = train[PropertyType::TrainBullet_Dmg].Value();
    const int assetMaxHealth = playerAsset.MaxHealth(), assetDamage = trainAsset.bulletDmg;
    UpgradeManager::AddUpgrade({"Heart", UpgradeRarity::Crude});
    UpgradeManager::AddUpgrade({"HeavyRounds", UpgradeRarity::Crude});
    EXPECT_EQ(character[PropertyType::MaxHealth].Value(), maxHealth + 10);
    EXPECT_EQ(train[PropertyType::TrainBullet_Dmg].Value(), turretDamage + 1);
    EXPECT_EQ(playerAsset.MaxHealth(), assetMaxHealth);
    EXPECT_EQ(trainAsset.bulletDmg, assetDamage);

    // The health bar follows the unit's health over its MaxHealth, not the asset's.
    character.SetResource(ResourceType::Health, character[PropertyType::MaxHealth].Value());
    playerAsset.SetMaxHealth(4 * assetMaxHealth);
    playerAsset.SetHealth(1);
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 1);
    character.SetResource(ResourceType::Health, character[PropertyType::MaxHealth].Value() / 4);
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 0.25f);

    // A turret's shot carries the train unit's damage, whatever the train asset's copy holds.
    trainAsset.bulletDmg = 50;
    TrainTurretController& gun = turret();
    spawnIdle(gun.object().position() + Vec3{1, 0, 0});
    gun.AttackLogic(); // finds the enemy
    gun.AttackLogic(); // fires
    const auto& shots = PoolManager::GetInstance()->PrefabPools().at("Bullet")->UsedList;
    ASSERT_FALSE(shots.empty());
    for (const auto& shot : shots) EXPECT_EQ(shot->getComponent<Bullet>()->damage, turretDamage + 1);

    // The volley: one delayed shot per bullet of the character's stat asset copy.
    playerAsset.SetBulletPerShot(4);
    player->OnPlayerRangeAttack();
    EXPECT_EQ(player->Schedule().PendingCount(), 4u);
}
