#include "UI/UIBaseController.h"
#include "UI/UIManager.h"
#include "game/battle/BattleFixture.h"
#include "platform/ui/Image.h"

using namespace platform;

// The battle scene as shipped: it has a health bar and a HUD page but no train.
using RealBattleHudTest = BattleTest;

TEST_F(RealBattleHudTest, TheHudIsUpAndTheHealthBarFollowsTheCharacterWithoutATrain) {
    frames(1);
    UIManager* ui = UIManager::Singleton();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->currentDisplayedUI(), nullptr);
    EXPECT_EQ(ui->currentDisplayedUI()->object().name(), "HUD");
    SceneObject* bar = ui->currentDisplayedUI()->object().findChild("Health");
    ASSERT_NE(bar, nullptr);
    UnitInfo& unit = playerUnit();
    unit.SetResource(ResourceType::Health, unit[PropertyType::MaxHealth].Value() / 4);
    EXPECT_FLOAT_EQ(bar->getComponent<Image>()->fillAmount(), 0.25f);
}
