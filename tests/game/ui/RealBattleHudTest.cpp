/*
 * Runs the real battle scene with its own data instead of hand-made pages. It checks that the HUD
 * is up and its health bar bound to the character, and that a level rise offers three cards that
 * match their upgrade records, of which one tap takes one. Objects are found by name, so renaming
 * "HUD", "Health" or "Card1" in the scene breaks these tests.
 */
#include "UI/UIBaseController.h"
#include "UI/UIManager.h"
#include "UI/UIUpgradeSlot.h"
#include "Upgrade/UpgradeManager.h"
#include "game/battle/BattleFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

// The battle scene as shipped.
using RealBattleHudTest = BattleTest;

TEST_F(RealBattleHudTest, TheHudIsUpAndTheHealthBarFollowsTheCharacter) {
    frames(1);
    UIManager* ui = UIManager::Singleton();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->currentDisplayedUI(), nullptr);
    EXPECT_EQ(ui->currentDisplayedUI()->object().name(), "HUD");
    SceneObject* bar = ui->currentDisplayedUI()->object().findChild("Health");
    ASSERT_NE(bar, nullptr);
    UnitInfo& unit = playerUnit();
    // A quarter of whatever maximum the data gives, so the check does not depend on the unit's
    // formula.
    unit.SetResource(ResourceType::Health, unit[PropertyType::MaxHealth].Value() / 4);
    EXPECT_FLOAT_EQ(bar->getComponent<Image>()->fillAmount(), 0.25f);
}

// The card positions the README gives for input scripts.
TEST_F(RealBattleHudTest, ALevelRiseDealsThreeIllustratedCardsAndATapWhereTheReadmeSaysTakesOne) {
    constexpr float kCardY[3] = {1150, 790, 430};
    frames(1);
    UIManager* ui = UIManager::Singleton();
    game->LevelUp();
    UIBaseController* page = ui->currentDisplayedUI();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->UIType, UITypeID::PlayerUpgrade);
    // The page takes a real second to enter; the cards are measured once it is at rest.
    runUntil(backend.runTime() + 1.1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SceneObject* card = page->object().findChild("Card" + std::to_string(i + 1));
        ASSERT_NE(card, nullptr);
        // No particular upgrade is expected: each card is compared with the record its own key
        // names.
        const UpgradeKey& key = card->getComponent<UIUpgradeSlot>()->UpgradeKey;
        auto record = JsonAsset<Upgrade>::Get(key.ID);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(card->findChild("Title")->getComponent<TextLabel>()->getText(), *record->bonusName);
        EXPECT_NE(card->findChild("Icon")->getComponent<Image>()->sprite, nullptr);
        EXPECT_EQ(card->getComponent<Outline>()->effectColor, RarityColor(key.Rarity));
        EXPECT_NEAR(screenRectOf(*card).y + screenRectOf(*card).height / 2, kCardY[i], 1);
    }
    // A tap on the third card. Press and release get a frame each, so that they are handled one
    // after the other.
    backend.pointer(InputEvent::Type::PointerDown, 1, {540, kCardY[2]});
    frames(1);
    backend.pointer(InputEvent::Type::PointerUp, 1, {540, kCardY[2]});
    frames(1);
    ASSERT_NE(UpgradeManager::Current(), nullptr);
    EXPECT_EQ(UpgradeManager::Current()->TakenCount(), 1);
    // Taking a card closes the page, which uncovers the HUD and resumes the game.
    EXPECT_EQ(ui->currentDisplayedUI()->UIType, UITypeID::HUD);
    EXPECT_FALSE(game->IsPauseGame());
}
