/*
 * Keeps the pages of a scene in a stack whose last element is the page on display, and feeds
 * battle events into it. PushUI and PopUI are where the stack changes; the event handlers open
 * their pages through PushUI. In the battle scene onStart registers the handlers for health,
 * death, train experience and game level, and onDestroy takes them back. The references to pages,
 * bars and units may be empty, so they are tested before use or used only where a registration
 * proves them set.
 */
#include "UI/UIManager.h"

#include <algorithm>

#include "SoundManager.h"
#include "UI/UIBaseController.h"
#include "Unit/UnitInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {
// Compared with the active scene's name in onStart. In a scene of another name nothing is bound
// and no HUD is pushed.
constexpr const char* kBattleScene = "2 Demo";
constexpr int kTrainUpgradeEffect = 5;
constexpr int kPlayerDeathEffect = 7;
} // namespace

void UIManager::describe(ComponentDescribe<UIManager>& d) {
    d.field("escMenu", &UIManager::escMenu)
        .field("playerUpgradeUi", &UIManager::playerUpgradeUi)
        .field("trainUpgradeUi", &UIManager::trainUpgradeUi)
        .field("deathScene", &UIManager::deathScene)
        .field("waveCountText", &UIManager::waveCountText)
        .field("hud", &UIManager::hud)
        .field("healthFill", &UIManager::healthFill)
        .field("trainExpFill", &UIManager::trainExpFill)
        .method("PopUI", &UIManager::PopUI)
        .method("OpenTrainUpgradeUi", &UIManager::OpenTrainUpgradeUi);
}

// A null page is ignored and leaves the current top alone. The new page enters before it is
// stacked, so code run by its entry must not expect to find it on top yet. A top page that exits
// here remains stacked for PopUI to bring back.
void UIManager::PushUI(UIBaseController* ui, bool playEnterAnimation) {
    if (!ui) return;
    if (UIBaseController* top = currentDisplayedUI(); top && top->exitOnNewPagePush) top->Exit(false);
    ui->Enter(true, playEnterAnimation);
    uiStack.emplace_back(ui);
}

// Resumes the game even when the stack is empty. Resuming comes before the page below enters, so
// that a pause set by that entry is not undone. The page below enters without sound but with its
// animation.
void UIManager::PopUI() {
    if (auto* game = GameManager::Singleton()) game->ResumeGame();
    if (uiStack.empty()) return;
    Ref<UIBaseController> top = uiStack.back();
    uiStack.pop_back();
    if (auto* page = top.get()) page->Exit(true);
    if (UIBaseController* below = currentDisplayedUI()) below->Enter(false, true);
}

// Matches by UIType, so another page of the same type also counts. Entries whose page is gone are
// skipped.
bool UIManager::IsUIInStack(const UIBaseController* ui) const {
    if (!ui) return false;
    for (auto it = uiStack.rbegin(); it != uiStack.rend(); ++it)
        if (auto* page = it->get(); page && page->UIType == ui->UIType) return true;
    return false;
}

bool UIManager::IsUIOnTopOfStack(const UIBaseController* ui) const {
    UIBaseController* top = currentDisplayedUI();
    return ui && top && top->UIType == ui->UIType;
}

// Null for an empty stack and also when the top entry's page no longer exists, so callers test the
// result.
UIBaseController* UIManager::currentDisplayedUI() const { return uiStack.empty() ? nullptr : uiStack.back().get(); }

// Several level-ups may wait here at once. The first routine to find the stack free pushes its
// page with no wait between test and push; the others then see that page and keep waiting. Real
// time lets the wait go on while the game is paused.
Routine UIManager::TrainUpdate() {
    while (IsUIInStack(trainUpgradeUi.get())) co_await waitRealSeconds(1);
    SoundManager::Play(kTrainUpgradeEffect);
    PushUI(trainUpgradeUi.get(), true);
}

void UIManager::OpenTrainUpgradeUi() { startRoutine(TrainUpdate()); }

void UIManager::onStart() {
    if (Scenes::activeName() != kBattleScene) return;
    GameManager::AddOnGameLevelChangeCallback(this);
    GameManager* game = GameManager::Singleton();
    // A battle without its character or train binds what it has rather than failing whole.
    if (SceneObject* player = game ? game->Player.get() : nullptr) playerUnitInfo = player->getComponent<UnitInfo>();
    if (auto* p = playerUnitInfo.get()) {
        p->SetCallBack(ResourceType::Health, {this, &UIManager::HealthUIUpdate});
        p->SetDeadAction({this, &UIManager::OnPlayerDead});
    }
    if (SceneObject* train = game ? game->Train.get() : nullptr) TrainUnitInfo = train->getComponent<UnitInfo>();
    if (auto* t = TrainUnitInfo.get()) t->SetCallBack(ResourceType::Exp, {this, &UIManager::TrainExpChange});
    PushUI(hud.get(), false);
}

void UIManager::onDestroy() {
    // A later battle must never notify the page manager of an earlier one.
    GameManager::RemoveOnGameLevelChangeCallback(this);
    // Outside the battle scene onStart returned early, so both unit references are empty and these
    // blocks are skipped.
    if (auto* p = playerUnitInfo.get()) {
        p->RemoveCallBack(ResourceType::Health, {this, &UIManager::HealthUIUpdate});
        p->SetDeadAction(nullptr);
    }
    if (auto* t = TrainUnitInfo.get()) t->RemoveCallBack(ResourceType::Exp, {this, &UIManager::TrainExpChange});
}

// The bar takes a fraction: health 30 with a maximum of 120 fills 0.25. This handler is registered
// only once playerUnitInfo has been found.
void UIManager::HealthUIUpdate(float value) {
    if (auto* bar = healthFill.get()) bar->setFillAmount(value / (*playerUnitInfo)[PropertyType::MaxHealth].Value());
}

void UIManager::TrainExpChange(float value) {
    if (auto* bar = trainExpFill.get()) bar->setFillAmount(value / (*TrainUnitInfo)[PropertyType::MaxExp].Value());
}

void UIManager::OnPlayerDead() {
    // The dead action runs again on every later hit, several in one frame when enemies strike
    // together: one death gets one sound and one game-over page.
    if (playerDeathHandled) return;
    // Set before the sound, the game over and the push, so a repeated call during those steps
    // returns at once. It is not reset, so one manager opens the page once.
    playerDeathHandled = true;
    SoundManager::Play(kPlayerDeathEffect);
    if (auto* game = GameManager::Singleton()) game->GameOver();
    PushUI(deathScene.get(), true);
}

void UIManager::OnGameLevelChange(int, int newLevel) {
    PushUI(playerUpgradeUi.get(), true);
    if (auto* label = waveCountText.get()) label->setText("Wave " + std::to_string(newLevel));
}
