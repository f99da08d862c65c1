#pragma once
#include "UI/UIBaseController.h"

// The main menu: shows its menu page and plays the menu music; its buttons start the game
// (through the loading screen), quit, or close the page on top.
class Login : public platform::Component {
public:
    void LoginClick();
    void GoToSelectLevelUI();
    void ExitApplication();
    void BackToMainMenu();

    void onStart() override;
    static void describe(platform::ComponentDescribe<Login>& d);

private:
    void StartLoading();
    platform::Ref<UIBaseController> mainMenu;
};
