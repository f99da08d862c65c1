#include "StatusLine.h"

#include <cmath>
#include <cstdio>

#include "Enemy/EnemyManager.h"
#include "GameManager.h"
#include "Unit/UnitInfo.h"

namespace {
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::trunc(v));
    return buf;
}
} // namespace

bool battleOver() {
    GameManager* game = GameManager::Singleton();
    return game && game->IsGameOver();
}

std::string statusLine(int seconds) {
    std::string line = "status t=" + std::to_string(seconds);
    GameManager* game = GameManager::Singleton();
    if (!game) return line + " nogame=1";
    line += " clock=\"" + game->ClockText() + "\"";
    line += " level=" + std::to_string(game->CurrentGameLevel());
    line += " paused=" + std::to_string(game->IsPauseGame() ? 1 : 0);
    line += " over=" + std::to_string(game->IsGameOver() ? 1 : 0);
    if (EnemyManager* enemies = EnemyManager::Singleton()) line += " enemies=" + std::to_string(enemies->totalEnemyCount());
    if (platform::SceneObject* player = game->Player.get()) {
        if (UnitInfo* unit = player->getComponent<UnitInfo>()) {
            // A character whose record or formulas are broken reads as unknown, not as a crash.
            try {
                line += " hp=" + number(unit->GetResource(ResourceType::Health)) + "/" +
                        number((*unit)[PropertyType::MaxHealth].Value());
                line += " backpack=" + number(unit->GetResource(ResourceType::BackpackItemCount)) + "/" +
                        number((*unit)[PropertyType::BackpackMaxCapacity].Value());
            } catch (const std::exception&) {
                line += " hp=? backpack=?";
            }
        }
    }
    if (EnemyManager* enemies = EnemyManager::Singleton()) line += " kills=" + std::to_string(enemies->KillCount());
    return line;
}
