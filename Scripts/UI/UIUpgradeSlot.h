#pragma once
#include <memory>

#include "UI/LevelUpBonusCardData.h"
#include "Upgrade/UpgradeKey.h"
#include "platform/core/Callback.h"
#include "platform/core/Engine.h"

namespace platform {
class Button;
class Image;
class TextLabel;
} // namespace platform

// One card of an upgrade page: its title, text and icon, the rarity it rolled shown as the
// colour of its object's outline, and its button, which takes the card.
class UIUpgradeSlot : public platform::Component {
public:
    // The dealt upgrade and the rarity the card rolled.
    ::UpgradeKey UpgradeKey;

    // Shows an upgrade and rolls its rarity from the groups' weights (Crude when none weighs).
    void SetData(const Upgrade& data);
    // Shows a bonus card asset; the key stays as it is.
    void SetData(std::shared_ptr<const LevelUpBonusCardData> data);
    // What runs after the card is taken.
    void SetClickAction(platform::Callback<> action) { OnBtnClickAction = std::move(action); }
    // What runs when taking the card fails.
    void SetTakeFailedAction(platform::Callback<> action) { OnTakeFailedAction = std::move(action); }
    // Takes the card; when the take fails (bad data) the click action does not run, and the
    // failure goes on to the caller after the take-failed action.
    void OnButtonClickEvent();

    void onStart() override;
    static void describe(platform::ComponentDescribe<UIUpgradeSlot>& d);

private:
    void Show(const std::string& title, const std::string& text, platform::SpriteRef icon);

    platform::Ref<platform::TextLabel> slotTitle;
    platform::Ref<platform::TextLabel> slotDesc;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Button> btn;
    std::shared_ptr<const LevelUpBonusCardData> data;
    platform::Callback<> OnBtnClickAction;
    platform::Callback<> OnTakeFailedAction;
};
