#include "Battle.h"

#include "SoundManager.h"

PLATFORM_REGISTER_COMPONENT(Battle);

namespace {
constexpr int kBattleMusic = 1;
}

void Battle::onCreate() {
    if (auto* sound = SoundManager::GetInstance()) sound->PlayMusic(kBattleMusic);
}
