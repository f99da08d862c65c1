/*
 * Finds its text label at start and hides it unless bShowFPS is set.
 */
#include "FPS.h"

void FPS::describe(platform::ComponentDescribe<FPS>& d) { d.field("bShowFPS", &FPS::bShowFPS); }

void FPS::onStart() {
    FPSText = getComponent<platform::TextLabel>();
    if (!bShowFPS)
        if (auto* label = FPSText.get()) label->object().setActive(false);
}
