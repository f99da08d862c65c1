#pragma once
#include <functional>

#include "UI/UIBaseController.h"

// A page that counts its entries and lets a test look at the game as each one starts.
struct WitnessPage : UIBaseController {
    int entries = 0;
    std::function<void()> onEnterStart;

    void OnEnterStart() override {
        ++entries;
        if (onEnterStart) onEnterStart();
    }
    static void describe(platform::ComponentDescribe<WitnessPage>& d) { describePage(d); }
};
