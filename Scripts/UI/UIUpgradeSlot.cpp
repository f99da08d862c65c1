/*
 * Shows one upgrade card and takes it on a click. SetData rolls a rarity and stores it with the
 * upgrade's ID in UpgradeKey, which the click later passes to UpgradeManager; the outcome goes
 * back to the page through one of two callbacks.
 */
#include "UI/UIUpgradeSlot.h"

#include "DataEditors/Core/Weight.h"
#include "Upgrade/UpgradeManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {
constexpr const char* kIconFolder = "Img/Upgrade/";
}

void UIUpgradeSlot::describe(ComponentDescribe<UIUpgradeSlot>& d) {
    d.field("slotTitle", &UIUpgradeSlot::slotTitle)
        .field("slotDesc", &UIUpgradeSlot::slotDesc)
        .field("image", &UIUpgradeSlot::image)
        .field("btn", &UIUpgradeSlot::btn);
}

void UIUpgradeSlot::onStart() {
    if (auto* button = btn.get()) button->onClick.addListener({this, &UIUpgradeSlot::OnButtonClickEvent});
}

void UIUpgradeSlot::SetData(const Upgrade& upgrade) {
    Weight<UpgradeRarity> rarities;
    for (const Upgrade::BonusGroup& group : upgrade.Groups) rarities.Add(group.Rarity, group.Weight);
    // Set before the outline and the icon, which both read it: the colour comes from the rolled
    // rarity, the icon path from the ID.
    UpgradeKey = {upgrade.ID.value_or(""), rarities.GetRandom()};
    if (auto* outline = getComponent<Outline>()) outline->effectColor = RarityColor(UpgradeKey.Rarity);
    Show(upgrade.bonusName.value_or(""), upgrade.bonusDescription.value_or(""),
         Assets::load<Sprite>(kIconFolder + UpgradeKey.ID));
}

void UIUpgradeSlot::SetData(std::shared_ptr<const LevelUpBonusCardData> card) {
    data = std::move(card);
    // A null card clears the stored data but leaves the shown title, text and icon as they were.
    if (data) Show(data->bonusName, data->bonusDescription, data->bonusIcon);
}

void UIUpgradeSlot::Show(const std::string& title, const std::string& text, SpriteRef icon) {
    if (auto* label = slotTitle.get()) label->setText(title);
    if (auto* label = slotDesc.get()) label->setText(text);
    if (auto* picture = image.get()) picture->sprite = std::move(icon);
}

void UIUpgradeSlot::OnButtonClickEvent() {
    try {
        UpgradeManager::AddUpgrade(UpgradeKey);
    } catch (...) {
        OnTakeFailedAction();
        throw;
    }
    // Stands outside the try block, so an exception from the click action is not reported as a
    // failed take.
    OnBtnClickAction();
}
