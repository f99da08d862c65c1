/*
 * Gives each prototype test a running level, pointers to its main objects and small readers for
 * what they show. SetUp finds the objects first, switches the walker off and only then runs a
 * frame. The pointers are plain and belong to the scene, so after a reload they must not be used.
 */
#pragma once
#include <string>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "GameManager.h"
#include "PlayerAttr.h"
#include "Prototype/Enemy.h"
#include "Prototype/Player.h"
#include "Utilities/PoolManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"

// The real prototype level from Resources/ in a headless engine, started (one frame run). The
// walker is switched off unless a test wants it, so that it neither chases nor is shot.
class PrototypeTest : public EngineTest {
protected:
    // An index into the build list set in SetUp, so the order of the names there matters.
    static constexpr int kPrototypeScene = 3;

    void SetUp() override {
        engine->scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo", "3 Prototype"});
        ASSERT_TRUE(engine->scenes().loadNow(kPrototypeScene));
        game = GameManager::Singleton();
        ASSERT_NE(game, nullptr);
        hero = game->Player->getComponent<Player>();
        attr = game->Player->getComponent<PlayerAttr>();
        walker = engine->findFirst<Enemy>();
        ASSERT_TRUE(hero && attr && walker);
        walker->object().setActive(false);
        frames(1);
    }
    void TearDown() override {
        // The tables are process-wide: other tests start clean.
        JsonAsset<Chapter>::Unload();
        JsonAsset<UnitData>::Unload();
    }

    platform::Vec2 heroVelocity() const { return hero->body->velocity(); }
    bool facesRight() const { return (hero->object().rotation() * platform::Vec3{1, 0, 0}).x > 0; }
    static std::string text(const platform::Ref<platform::TextLabel>& label) { return label->getText(); }
    static std::string playing(platform::SkeletonAnimation& skeleton, int track) {
        auto entry = skeleton.state().current(track);
        // A track with nothing on it reads as an empty name, so tests can compare without a null
        // check.
        return entry ? entry->animationName() : "";
    }
    static bool collidersOn(const platform::SceneObject& o) {
        // True only if both are on; a false result therefore proves no more than that one of them
        // is off.
        return o.getComponent<platform::BoxCollider2D>()->enabled() &&
               o.getComponent<platform::CircleCollider2D>()->enabled();
    }
    static PrefabPool& bulletPool() { return *PoolManager::GetInstance()->PrefabPools().at("Bullet"); }

    GameManager* game = nullptr;
    Player* hero = nullptr;
    PlayerAttr* attr = nullptr;
    Enemy* walker = nullptr;
};
