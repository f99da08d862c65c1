/*
 * Checks the train's battle state from its creation to its level-up: a working copy is made from
 * an asset, upgrade cards are applied to it, and enough experience opens the upgrade page. Cards
 * add to the copy's own damage values and also combine with one another, which is where the weapon
 * list is cut. Most tests build their objects by hand and need no engine; the one that opens a
 * page runs inside a battle fixture.
 */
#include <typeinfo>

#include "Player/PlayerUpgrade.h"
#include "Train/TrainStateData.h"
#include "game/ui/HudBattleFixture.h"
#include "platform/core/Log.h"

using namespace platform;
using Tanglewick::EnumSets::TrainWeaponType;

namespace {
constexpr TrainWeaponType T = TrainWeaponType::Turret, M = TrainWeaponType::Missile, E = TrainWeaponType::ElectricTower;

// The three damages differ by factors of ten, so an increment added to the wrong field shows in
// the sum: card(2) carries 2, 20 and 200.
std::shared_ptr<TrainUpgrade> card(int bulletDmg, std::vector<TrainWeaponType> weapons = {}) {
    auto c = std::make_shared<TrainUpgrade>();
    c->bulletDmg = bulletDmg;
    c->rocketDmg = bulletDmg * 10;
    c->electricDmg = bulletDmg * 100;
    c->addType = std::move(weapons);
    return c;
}

std::shared_ptr<TrainStateData> asset(int exp, int need) {
    auto a = std::make_shared<TrainStateData>();
    a->SetNextLevelExp(exp);
    a->SetNextLevelExpRequire(need);
    return a;
}
} // namespace

TEST(TrainStateData, CreateInstanceCopiesFourValuesAndReadInStateLeavesPenetration) {
    auto a = asset(2, 5);
    a->SetBaseMoveSpeed(3);
    a->SetBaseHealth(40);
    a->SetPenetration(7);
    a->bulletDmg = 9;
    auto copy = a->CreateInstance();
    EXPECT_EQ(TrainStateData::instance, copy);
    EXPECT_FLOAT_EQ(copy->BaseMoveSpeed(), 3);
    EXPECT_FLOAT_EQ(copy->BaseHealth(), 40);
    EXPECT_EQ(copy->NextLevelExp(), 2);
    EXPECT_EQ(copy->NextLevelExpRequire(), 5);
    EXPECT_EQ(copy->Penetration(), 0);
    EXPECT_EQ(copy->bulletDmg, 1); // the copy starts from the defaults, not the asset's values
    // A value of 1 differs from both the default 0 and the asset's 7, so a reset and a copy would
    // each be noticed.
    copy->SetPenetration(1);
    copy->ReadInState(*a);
    EXPECT_EQ(copy->Penetration(), 1);
}

TEST(TrainStateData, CardsAddTheirOwnIncrementsAndTheFirstCardStaysAsItWas) {
    auto copy = asset(0, 5)->CreateInstance();
    auto first = card(1, {M, T, T, E, M, T, T, E}), second = card(2, {E});
    copy->ApplyBonus(*first);
    EXPECT_EQ(copy->bulletDmg, 2);
    EXPECT_EQ(copy->weaponInSlots.size(), 8u); // only combining cuts to six
    EXPECT_TRUE(copy->isWeaponSlotDirty);
    copy->ApplyBonus(*second);
    EXPECT_EQ(copy->bulletDmg, 4);
    // The default 1 plus 10 and 20; the electric damage likewise is 1 + 100 + 200.
    EXPECT_EQ(copy->rocketDmg, 31);
    EXPECT_EQ(copy->electricTowerDmg, 301);
    EXPECT_EQ(copy->weaponInSlots, (std::vector<TrainWeaponType>{M, T, T, E, M, T}));
    // The card assets are shared by every battle: applying never changes them.
    EXPECT_EQ(first->bulletDmg, 1);
    EXPECT_EQ(first->addType.size(), 8u);
    ASSERT_NE(copy->LevelUp(), nullptr);
    // LevelUp() holds the cards' sum alone, 1 + 2, without the default 1 that the copy's bulletDmg
    // includes.
    EXPECT_EQ(copy->LevelUp()->bulletDmg, 3);
}

TEST(TrainStateData, CombiningKeepsTheFirstSixWeaponKinds) {
    auto receiver = card(1, {T, T, T, T});
    receiver->Combine(*card(2, {M, T, T, E}));
    // Eight kinds in all: the receiver's four come first, then the other card's M and T fill the
    // last two places.
    EXPECT_EQ(receiver->addType, (std::vector<TrainWeaponType>{T, T, T, T, M, T}));
    EXPECT_EQ(receiver->bulletDmg, 3);
    // Combining a card with itself appends its list to itself once, so the source must stay
    // readable while the receiver grows.
    auto self = card(1, {M});
    self->Combine(*self);
    EXPECT_EQ(self->addType, (std::vector<TrainWeaponType>{M, M}));
}

TEST(TrainStateData, AnotherKindOfCardIsAnInvalidCastThatChangesNothing) {
    auto copy = asset(0, 5)->CreateInstance();
    PlayerUpgrade playerCard;
    EXPECT_THROW(copy->ApplyBonus(playerCard), std::bad_cast);
    EXPECT_THROW(card(1)->Combine(playerCard), std::bad_cast);
    EXPECT_EQ(copy->bulletDmg, 1);
    // LevelUp() is null until a first card has been applied, so the rejected one was not kept.
    EXPECT_EQ(copy->LevelUp(), nullptr);
    EXPECT_FALSE(copy->isWeaponSlotDirty);
}

class TrainStateLevelUpTest : public HudBattleTest {};

TEST_F(TrainStateLevelUpTest, EnoughExperienceResetsItAndOpensTheTrainUpgradePage) {
    startBattle();
    // One short of the requirement, so the first call changes nothing; at 5 of 5 equality is
    // enough.
    auto train = asset(4, 5);
    train->TryLevelUp();
    EXPECT_EQ(train->NextLevelExp(), 4);
    EXPECT_EQ(page("TrainUpgrade").entries, 0);
    train->SetNextLevelExp(5);
    LogCapture log;
    train->TryLevelUp();
    EXPECT_TRUE(log.contains(LogLevel::Message, "Train Upgrade"));
    EXPECT_EQ(train->NextLevelExp(), 0);
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&page("TrainUpgrade")));
    EXPECT_EQ(plays(5), 1u);
}

// With no fixture there is no page to open, and the experience stays at 5 instead of being spent
// on a choice the player never gets.
TEST(TrainStateDataWithoutPages, ALevelUpWithoutAPageManagerKeepsTheExperience) {
    auto train = asset(5, 5);
    LogCapture log;
    train->TryLevelUp();
    EXPECT_TRUE(log.contains(LogLevel::Error, "no UIManager"));
    EXPECT_FALSE(log.contains(LogLevel::Message, "Train Upgrade"));
    EXPECT_EQ(train->NextLevelExp(), 5);
}

TEST(TrainStateData, ATrainCardReadsItsWeaponKindsByName) {
    TrainUpgrade c;
    ReadContext ctx("test card");
    DataAssetType::of<TrainUpgrade>().field("addType")->read(c, JsonValue::parse(R"(["Missile", "ElectricTower"])"),
                                                             ctx);
    DataAssetType::of<TrainUpgrade>().field("bonusName")->read(c, "Rails", ctx);
    EXPECT_EQ(c.addType, (std::vector<TrainWeaponType>{M, E}));
    EXPECT_EQ(c.bonusName, "Rails");
    EXPECT_EQ(c.dataType(), Tanglewick::EnumSets::LevelUpDataType::Train);
}
