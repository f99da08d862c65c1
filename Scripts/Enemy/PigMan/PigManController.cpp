/*
 * Steers a living enemy at its target while looping its attack animation.
 */
#include "Enemy/PigMan/PigManController.h"

void PigManController::ChaseTarget() {
    if (!Alive() || !target) return;
    m_AnimController->Play(attackAnimName, true, 0);
    SetNavigationTarget(*target);
    UpdateFacingDirection();
}
