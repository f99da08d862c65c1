/*
 * Binds a weapon to the train unit's stats when it starts and counts its cooldown down each frame.
 */
#include "Train/TrainWeapon/TrainWeapon.h"

#include "GameManager.h"

using namespace platform;

void TrainWeapon::onStart() {
    GameManager* game = GameManager::Singleton();
    SceneObject* train = game ? game->Train.get() : nullptr;
    Parent = train ? train->getComponent<UnitInfo>() : nullptr;
    if (!Parent)
        Log::error("TrainWeapon on " + object().name() + ": the battle names no train unit to read the stats of");
}

void TrainWeapon::onFrame() {
    // The timer may end slightly below zero, which IsReady accepts.
    if (cooldownTimer > 0) cooldownTimer -= Time::deltaTime();
}
