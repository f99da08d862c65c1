#include "Enemy/PigMan/PigManController.h"

PLATFORM_REGISTER_COMPONENT(PigManController);

void PigManController::ChaseTarget() {
    if (!Alive() || !target) return;
    m_AnimController->Play(attackAnimName, true, 0);
    SetNavigationTarget(*target);
    UpdateFacingDirection();
}
