#pragma once
#include <string>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "Enemy/EnemyManager.h"
#include "GameManager.h"
#include "Player/PlayerController.h"
#include "platform/core/Random.h"
#include "support/EngineFixture.h"

// The real battle scene from Resources/ in a headless engine.
class BattleTest : public EngineTest {
protected:
    void SetUp() override {
        platform::Random::seed(7);
        engine->scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo"});
        ASSERT_TRUE(engine->scenes().loadNow(2));
        game = GameManager::Singleton();
        ASSERT_NE(game, nullptr);
        player = game->Player->getComponent<PlayerController>();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override {
        // The tables are process-wide and the chapter keeps its level: other tests start clean.
        JsonAsset<Chapter>::Unload();
        JsonAsset<UnitData>::Unload();
        JsonAsset<Upgrade>::Unload();
    }
    UnitInfo& playerUnit() { return *player->GetUnitInfo(); }

    GameManager* game = nullptr;
    PlayerController* player = nullptr;
};
