#pragma once
#include "UI/UIBaseController.h"
#include "platform/ui/Button.h"

// The game-over page: a blood background drops into place, then the rest of the page fades in;
// its buttons go back to the main menu, retry the battle or quit. It moves nothing on exit.
class UIDeathOption : public UIBaseController {
public:
    void BackToMainMenu();
    void RestartGame();
    void ExitGame();

    void onStart() override;
    static void describe(platform::ComponentDescribe<UIDeathOption>& d);

protected:
    void CustomEnter(bool playAudio) override;
    void CustomExit(bool playAudio) override;
    void OnEnterStart() override {}
    void OnEnterEnd() override { ShowState = UIBaseState::Show; }

private:
    static void RestartIn(int sceneid);

    platform::Ref<platform::Button> mainMenu;
    platform::Ref<platform::Button> restart;
    platform::Ref<platform::Button> exit;
    platform::Ref<platform::RectBox> bloodBg;
    platform::Ref<platform::PanelGroup> restPanelCanvasGroup;
    platform::TweenSequence enterSequence; // the entry that runs or ran last
};
