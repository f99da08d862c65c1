#pragma once
#include <vector>

#include "GameManager.h"
#include "Utilities/SingletonBehaviour.h"
#include "platform/core/Routine.h"

class UIBaseController;
class UnitInfo;
namespace platform {
class Image;
class TextLabel;
} // namespace platform

// The stack of UI pages of one scene. In the battle it also binds the HUD bars and the wave
// label, turns the character's death into the game-over page, a rise of the game level into
// the player upgrade page and a train level-up into the train upgrade page.
class UIManager : public SingletonBehaviour<UIManager>, public GameManager::IOnGameLevelChangeCallback {
public:
    void PushUI(UIBaseController* ui, bool playEnterAnimation);
    void PopUI();
    bool IsUIInStack(const UIBaseController* ui) const;
    bool IsUIOnTopOfStack(const UIBaseController* ui) const;
    UIBaseController* currentDisplayedUI() const;

    // Waits in real time until no train upgrade page is stacked, then opens one.
    platform::Routine TrainUpdate();
    void OpenTrainUpgradeUi();
    void HealthUIUpdate(float value);
    void TrainExpChange(float value);
    void OnPlayerDead();
    void OnGameLevelChange(int preLevel, int newLevel) override;

    void onStart() override;
    void onDestroy() override;
    static void describe(platform::ComponentDescribe<UIManager>& d);

private:
    platform::Ref<UIBaseController> escMenu;
    platform::Ref<UIBaseController> playerUpgradeUi;
    platform::Ref<UIBaseController> trainUpgradeUi;
    platform::Ref<UIBaseController> deathScene;
    platform::Ref<platform::TextLabel> waveCountText;
    platform::Ref<UIBaseController> hud;
    platform::Ref<platform::Image> healthFill;
    platform::Ref<platform::Image> trainExpFill;
    std::vector<platform::Ref<UIBaseController>> uiStack;
    platform::Ref<UnitInfo> playerUnitInfo;
    platform::Ref<UnitInfo> TrainUnitInfo;
    bool playerDeathHandled = false;
};
