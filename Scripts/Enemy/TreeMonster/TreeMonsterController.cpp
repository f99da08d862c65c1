/*
 * Switches the enemy between walking at its target and standing still to attack it.
 */
#include "Enemy/TreeMonster/TreeMonsterController.h"

#include "SoundManager.h"

namespace {
constexpr int kDeathEffect = 4;
}

void TreeMonsterController::ChaseTarget() {
    if (!Alive() || !target) return;
    if (auto* a = attackBounds.get(); a && !a->enabled()) a->setEnabled(true);
    // Attack stops the navigation, so a chase that follows it has to start it again.
    StartNavigation();
    m_AnimController->Play(walkAnimName, true, 0);
    SetNavigationTarget(*target);
    UpdateFacingDirection();
}

void TreeMonsterController::Attack() {
    if (!Alive() || !target) return;
    StopNavigation();
    m_AnimController->Play(attackAnimName, true, 0);
}

void TreeMonsterController::Dead() {
    EnemyBaseController::Dead();
    SoundManager::Play(kDeathEffect);
}
