/*
 * Opens the menu page and its music at start, then answers the menu's buttons, which reach the
 * methods by the names given in describe.
 */
#include "Login.h"

#include "SoundManager.h"
#include "UI/UIManager.h"
#include "platform/core/Application.h"

using namespace platform;

namespace {
constexpr int kMenuMusic = 0;
constexpr int kButtonEffect = 2;
// Scene 1 is the loading screen, which itself goes on to scene 2, the battle.
constexpr int kLoadingScene = 1;
} // namespace

void Login::describe(ComponentDescribe<Login>& d) {
    d.field("mainMenu", &Login::mainMenu)
        .method("LoginClick", &Login::LoginClick)
        .method("GoToSelectLevelUI", &Login::GoToSelectLevelUI)
        .method("ExitApplication", &Login::ExitApplication)
        .method("BackToMainMenu", &Login::BackToMainMenu);
}

void Login::onStart() {
    // The two services are checked separately, so the music still starts when there is no UI
    // manager, and the page still opens without a sound manager.
    if (auto* ui = UIManager::Singleton()) ui->PushUI(mainMenu.get(), false);
    if (auto* sound = SoundManager::GetInstance()) sound->PlayMusic(kMenuMusic);
}

void Login::LoginClick() { StartLoading(); }

void Login::GoToSelectLevelUI() { StartLoading(); }

void Login::StartLoading() {
    SoundManager::Play(kButtonEffect);
    Scenes::load(kLoadingScene);
}

void Login::ExitApplication() {
    SoundManager::Play(kButtonEffect);
    Application::quit(0);
}

void Login::BackToMainMenu() {
    SoundManager::Play(kButtonEffect);
    if (auto* ui = UIManager::Singleton()) ui->PopUI();
}
