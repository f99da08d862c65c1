#include "UI/UIDeathOption.h"

#include "GameManager.h"
#include "platform/core/Application.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
constexpr int kMainMenuScene = 0;
// Where the blood background starts, above its resting place, and how long each part takes.
constexpr Vec2 kBloodStart{0, 1404};
constexpr float kDropSeconds = 1.5f;
constexpr float kFadeSeconds = 1;
} // namespace

void UIDeathOption::describe(ComponentDescribe<UIDeathOption>& d) {
    describePage(d);
    d.field("mainMenu", &UIDeathOption::mainMenu)
        .field("restart", &UIDeathOption::restart)
        .field("exit", &UIDeathOption::exit)
        .field("bloodBg", &UIDeathOption::bloodBg)
        .field("restPanelCanvasGroup", &UIDeathOption::restPanelCanvasGroup)
        .method("BackToMainMenu", &UIDeathOption::BackToMainMenu)
        .method("RestartGame", &UIDeathOption::RestartGame)
        .method("ExitGame", &UIDeathOption::ExitGame);
}

void UIDeathOption::onStart() {
    if (auto* b = mainMenu.get()) b->onClick.addListener({this, &UIDeathOption::BackToMainMenu});
    if (auto* b = restart.get()) b->onClick.addListener({this, &UIDeathOption::RestartGame});
    if (auto* b = exit.get()) b->onClick.addListener({this, &UIDeathOption::ExitGame});
}

void UIDeathOption::BackToMainMenu() { RestartIn(kMainMenuScene); }

void UIDeathOption::RestartGame() { RestartIn(Scenes::activeIndex()); }

void UIDeathOption::RestartIn(int sceneid) {
    if (auto* game = GameManager::Singleton()) game->Restart(sceneid);
    else Log::error("UIDeathOption: there is no battle to leave");
}

void UIDeathOption::ExitGame() { Application::quit(0); }

void UIDeathOption::CustomEnter(bool playAudio) {
    OnEnterStart();
    PlayClip(entryClip, playAudio);
    // An earlier entry stops where it is; the new one starts again from the top.
    enterSequence.kill();
    if (auto* group = canvasGroup.get()) group->opacity = 1;
    enterSequence = Tweens::sequence();
    // Real time: the page comes in while the game stands paused after the death. A page whose
    // blood background or rest panel is missing plays what it has.
    if (auto* blood = bloodBg.get()) {
        blood->setAnchoredPosition(kBloodStart);
        enterSequence.append(Tweens::anchoredPosition(*blood, {0, 0}, kDropSeconds));
    }
    if (auto* rest = restPanelCanvasGroup.get()) enterSequence.append(Tweens::fade(*rest, 1, kFadeSeconds));
    enterSequence.setUpdateRealTime(true).onComplete({this, &UIDeathOption::OnEnterEnd});
}

void UIDeathOption::CustomExit(bool playAudio) {
    UIBaseController::CustomExit(playAudio);
    OnExitEnd();
}
