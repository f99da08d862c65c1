#pragma once
#include "UI/UIBaseController.h"

class UIUpgradeSlot;

// An upgrade page (the character's or the train's): each animated entry deals up to three
// different upgrades that may be offered now; taking a card resumes the game and closes the
// page. The cards can be clicked once the entry transition has ended.
class UIUpgradeController : public UIBaseController {
public:
    // Resumes the game and closes the page on top of the stack.
    void ExitUpgrade();

    static void describe(platform::ComponentDescribe<UIUpgradeController>& d);

protected:
    void OnEnterStart() override;
    void OnEnterEnd() override;
    void OnExitStart() override;
    void OnExitEnd() override;

private:
    // Fills the slots in order, one offer each; slots without an offer are hidden. The number of
    // cards dealt.
    int Deal();
    // A page with nothing to offer leaves again as soon as it stands on top of the stack (it
    // is dealt before it is pushed), so it never closes the page below it.
    platform::Routine CloseOnceOnTop();
    // After a card failed to be taken: a page none of whose cards can be taken closes, as one
    // with nothing to offer does, so that the game does not stay paused for ever.
    void TakeFailed();

    platform::Ref<UIUpgradeSlot> slot1;
    platform::Ref<UIUpgradeSlot> slot2;
    platform::Ref<UIUpgradeSlot> slot3;
    platform::RoutineHandle closeRoutine;
};
