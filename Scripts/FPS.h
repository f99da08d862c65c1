#pragma once
#include "platform/core/Engine.h"
#include "platform/ui/TextLabel.h"

// A frame-rate label that only hides itself: it never shows a rate, and unless bShowFPS is
// set its label is switched off at start.
class FPS : public platform::Component {
public:
    bool bShowFPS = false;

    void onStart() override;
    static void describe(platform::ComponentDescribe<FPS>& d);

private:
    platform::Ref<platform::TextLabel> FPSText;
};
