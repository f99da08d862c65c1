#pragma once
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

// The side-view character's health, experience and level with their bars and labels, its run
// speed and shot interval, and the level-up modifiers that controls can invoke (each resumes the
// game that a level rise paused).
class PlayerAttr : public platform::Component {
public:
    int HP = 100;
    int curHp = 0;
    platform::Ref<platform::Image> imageHP;
    platform::Ref<platform::TextLabel> textHP;
    platform::Ref<platform::TextLabel> lvText;
    platform::Ref<platform::Image> expImage;
    platform::Ref<platform::TextLabel> textExp;
    // Entry i: the experience needed to rise from level index i.
    std::vector<int> ExpPerLevels;
    int curExp = 0;
    int curLv = 0;
    platform::Ref<platform::SceneObject> lvUpGameObject;
    platform::Ref<platform::SceneObject> dieGameObject;
    float runSpeed = 7;
    float pistolFireRate = 0.3f;

    void GetHurt(int hurt);
    bool IsDead() const { return curHp <= 0; }
    // At most one rise per call, which pauses the game; the rest carries over.
    void AddExp(const int& exp);
    void AddMaxHP();
    void AddSpeed();
    void AddShootSpeed();

    // The experience needed at the level index, or nothing when ExpPerLevels has no entry for it.
    std::optional<int> ExpNeeded(int level) const;

    void onStart() override;
    static void describe(platform::ComponentDescribe<PlayerAttr>& d);

private:
    void ShowHealth();
    void ShowExp(int need);
    static void Resume();
};
