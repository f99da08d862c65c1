#pragma once
#include <functional>

#include "UI/UIBaseController.h"

// A page that counts its transition hooks and lets a test look at the game as each entry starts.
struct WitnessPage : UIBaseController {
    int entries = 0, enterEnds = 0, exitStarts = 0, exitEnds = 0;
    std::function<void()> onEnterStart;

    void OnEnterStart() override {
        ++entries;
        if (onEnterStart) onEnterStart();
    }
    void OnEnterEnd() override {
        UIBaseController::OnEnterEnd();
        ++enterEnds;
    }
    void OnExitStart() override { ++exitStarts; }
    void OnExitEnd() override {
        UIBaseController::OnExitEnd();
        ++exitEnds;
    }
    static void describe(platform::ComponentDescribe<WitnessPage>& d) { describePage(d); }
};
