/*
 * Deals random upgrades onto the cards as the page's entry starts, and closes the page after a
 * card is taken or when none can be. Each dealt card gets two callbacks: ExitUpgrade for a
 * successful take and TakeFailed for a failed one. Both automatic closings go through
 * CloseOnceOnTop, because PopUI removes whatever page is on top. The entry and exit hooks switch
 * the page's input on and off around this.
 */
#include "UI/UIUpgradeController.h"

#include "UI/UIManager.h"
#include "UI/UIUpgradeSlot.h"
#include "Upgrade/UpgradeManager.h"
#include "platform/core/Random.h"

using namespace platform;

void UIUpgradeController::describe(ComponentDescribe<UIUpgradeController>& d) {
    describePage(d);
    d.field("slot1", &UIUpgradeController::slot1)
        .field("slot2", &UIUpgradeController::slot2)
        .field("slot3", &UIUpgradeController::slot3)
        .method("ExitUpgrade", &UIUpgradeController::ExitUpgrade);
}

void UIUpgradeController::OnEnterStart() {
    // Nothing can be clicked until the entry ends.
    if (auto* group = canvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = true;
    }
    // A closing routine left from an earlier entry would otherwise close the page that is being
    // dealt now.
    if (closeRoutine) stopRoutine(closeRoutine);
    if (Deal() == 0) closeRoutine = startRoutine(CloseOnceOnTop());
}

int UIUpgradeController::Deal() {
    std::vector<std::shared_ptr<Upgrade>> offers;
    // A table that cannot be read deals nothing, and the page closes again: it must never stay
    // open, unclickable, with the game paused.
    try {
        offers = UpgradeManager::GetUpgrades();
    } catch (const std::exception& e) {
        Log::error(std::string("UIUpgradeController: no upgrades to offer: ") + e.what());
    }
    int dealt = 0;
    const Ref<UIUpgradeSlot>* slots[] = {&slot1, &slot2, &slot3};
    for (int i = 0; i < 3; ++i) {
        UIUpgradeSlot* slot = slots[i]->get();
        if (!slot) {
            // A card missing from the page: the others are still dealt.
            Log::error("UIUpgradeController: slot" + std::to_string(i + 1) + " of " + object().name() + " is not set");
            continue;
        }
        // Tested again for each slot, as every deal shrinks the list. With two offers and all
        // slots set, the first two are filled, the third is hidden and the result is 2.
        bool hasOffer = !offers.empty();
        slot->object().setActive(hasOffer);
        if (!hasOffer) continue;
        // The upper bound has to be exclusive, since begin() plus the size is end(). The card is
        // filled before the erase, which invalidates pick and removes the offer so that no later
        // slot can draw it.
        auto pick = offers.begin() + Random::range(0, static_cast<int>(offers.size()));
        slot->SetData(**pick);
        offers.erase(pick);
        slot->SetClickAction({this, &UIUpgradeController::ExitUpgrade});
        slot->SetTakeFailedAction({this, &UIUpgradeController::TakeFailed});
        ++dealt;
    }
    return dealt;
}

Routine UIUpgradeController::CloseOnceOnTop() {
    for (;;) {
        // Waits at least one frame, because the deal runs inside Enter, before PushUI has stacked
        // the page. Without a manager the loop ends too, and ExitUpgrade then only resumes the
        // battle.
        co_await nextFrame();
        UIManager* ui = UIManager::Singleton();
        if (!ui || ui->currentDisplayedUI() == this) break;
    }
    ExitUpgrade();
}

void UIUpgradeController::TakeFailed() {
    for (const Ref<UIUpgradeSlot>* slot : {&slot1, &slot2, &slot3}) {
        UIUpgradeSlot* card = slot->get();
        // A hidden slot may still hold the key of an earlier deal, so only active cards count. One
        // card that can be taken keeps the page open.
        if (card && card->object().activeSelf() && UpgradeManager::CanTake(card->UpgradeKey)) return;
    }
    Log::error("UIUpgradeController: none of the cards on " + object().name() + " can be taken; the page closes");
    if (closeRoutine) stopRoutine(closeRoutine);
    closeRoutine = startRoutine(CloseOnceOnTop());
}

void UIUpgradeController::OnEnterEnd() {
    ShowState = UIBaseState::Show;
    if (auto* group = canvasGroup.get()) group->interactable = true;
}

void UIUpgradeController::OnExitStart() {
    if (auto* group = canvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void UIUpgradeController::OnExitEnd() { ShowState = UIBaseState::Hide; }

void UIUpgradeController::ExitUpgrade() {
    ResumeBattle();
    if (UIManager* ui = UIManager::Singleton()) ui->PopUI();
}
