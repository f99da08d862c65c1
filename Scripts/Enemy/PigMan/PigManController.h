#pragma once
#include "Enemy/EnemyBaseController.h"

// Runs at its target playing its attack animation, at the speed it was given at spawn.
class PigManController : public EnemyBaseController {
public:
    static void describe(platform::ComponentDescribe<PigManController>& d) { describeEnemy(d); }

protected:
    void ChaseTarget() override;
    void Attack() override {}
};
