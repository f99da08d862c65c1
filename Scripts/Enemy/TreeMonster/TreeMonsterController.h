#pragma once
#include "Enemy/EnemyBaseController.h"

// A slow chaser that keeps its attack trigger on, roots itself to attack, and groans when it dies.
class TreeMonsterController : public EnemyBaseController {
public:
    static void describe(platform::ComponentDescribe<TreeMonsterController>& d) { describeEnemy(d); }

protected:
    void ChaseTarget() override;
    void Attack() override;
    void Dead() override;
};
