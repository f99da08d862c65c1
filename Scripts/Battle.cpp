/*
 * Asks the sound manager for the battle music on creation, and stays silent when there is no
 * manager.
 */
#include "Battle.h"

#include "SoundManager.h"

namespace {
constexpr int kBattleMusic = 1;
}

void Battle::onCreate() {
    if (auto* sound = SoundManager::GetInstance()) sound->PlayMusic(kBattleMusic);
}
