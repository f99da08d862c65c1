/*
 * Checks the player's battle stats without an engine or a scene. An asset is filled field by
 * field, CreateInstance makes the copy a battle works on, and setters and upgrade cards then
 * change that copy. The current copy and the list of death listeners are static, so they outlast a
 * single test, and listeners have to be removed before they go out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Player/PlayerStateData.h"
#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {
// Editor assets are read from documents; tests build them from their fields the same way.
std::shared_ptr<PlayerStateData> asset(int maxHealth, int meleeDamage) {
    auto a = std::make_shared<PlayerStateData>();
    platform::ReadContext ctx("test asset");
    // Fields are looked up by their registered names and the result is dereferenced unchecked, so
    // the names must match the asset type exactly.
    const auto& type = platform::DataAssetType::of<PlayerStateData>();
    type.field("maxHealth")->read(*a, maxHealth, ctx);
    type.field("meleeDamage")->read(*a, meleeDamage, ctx);
    // The same for each asset, so a test can set a walk speed of 5 and know that nothing changes.
    type.field("walkSpeed")->read(*a, 5.0, ctx);
    return a;
}

// An engine thing, as listeners are.
struct Listener : platform::Tracked, PlayerStateData::IOnPlayerDeadCallback {
    int calls = 0;
    bool throws = false;
    void OnPlayerDead() override {
        // Counted before the throw, so a listener that fails still shows that it was called.
        ++calls;
        if (throws) throw std::runtime_error("listener broke");
    }
};

// The melee bonus is a whole amount, the health modifier a share of the base value: 0.25 adds a
// quarter.
PlayerUpgrade card(int extraMelee, float health = 0) {
    PlayerUpgrade c;
    c.extraMeleeDamage = extraMelee;
    c.healthModifier = health;
    return c;
}
} // namespace

TEST(PlayerStateData, CreateInstanceCopiesTheAssetAndLeavesItUnchanged) {
    auto a = asset(100, 5);
    auto copy = a->CreateInstance();
    EXPECT_EQ(PlayerStateData::instance, copy);
    EXPECT_EQ(copy->MaxHealth(), 100);
    // The copy starts at full health, while the asset's own health stays 0.
    EXPECT_EQ(copy->Health(), 100);
    EXPECT_EQ(copy->BackpackItemCount(), 0);
    copy->SetMeleeDamage(9);
    EXPECT_EQ(a->MeleeDamage(), 5);
    EXPECT_EQ(a->Health(), 0);
}

TEST(PlayerStateData, EventsRunOnlyOnRealChangesAndHealthAtZeroTellsTheListeners) {
    auto copy = asset(10, 1)->CreateInstance();
    std::vector<int> health;
    int walks = 0;
    Listener first, second;
    copy->OnHealthChange = {first, [&](int v) { health.push_back(v); }};
    copy->OnWalkSpeedChange = {first, [&](float) { ++walks; }};
    copy->SetWalkSpeed(5);
    EXPECT_EQ(walks, 0);
    PlayerStateData::AddOnPlayerDeadCallback(&first);
    PlayerStateData::AddOnPlayerDeadCallback(&second);
    // The first listener throws and the second does not, so the second's count shows whether one
    // failure stops the rest.
    first.throws = true;
    LogCapture log;
    copy->SetHealth(0);
    // The health is 0 already, so this call tells nobody. The next one is a real change, is not
    // clamped, and tells the listeners again: two calls each and the values 0 and -5.
    copy->SetHealth(0);
    copy->SetHealth(-5);
    EXPECT_EQ(health, (std::vector<int>{0, -5}));
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 2);
    EXPECT_EQ(log.texts(LogLevel::Error).front(), "Exception e: listener broke");
    PlayerStateData::RemoveOnPlayerDeadCallback(&second);
    // The health has to rise before it can fall to 0 as a change again.
    copy->SetHealth(3);
    copy->SetHealth(0);
    EXPECT_EQ(second.calls, 2);
    // The list is static and this listener lives on the stack, so leaving it in would let a later
    // test call a dead object.
    PlayerStateData::RemoveOnPlayerDeadCallback(&first);
}

TEST(PlayerStateData, CardsRaiseStatsFromTheBaseValuesAndHeal) {
    auto copy = asset(10, 5)->CreateInstance();
    copy->SetHealth(3);
    PlayerUpgrade healthCard = card(0, 0.25f);
    copy->ApplyBonus(healthCard);
    EXPECT_EQ(copy->MaxHealth(), 12); // 10 + floor(2.5)
    EXPECT_EQ(copy->Health(), 12);

    auto other = asset(10, 5)->CreateInstance();
    PlayerUpgrade a = card(2), b = card(2);
    other->ApplyBonus(a);
    EXPECT_EQ(other->MeleeDamage(), 7);
    other->ApplyBonus(b);
    // The cards add up first and the sum goes on the base: 5 + (2 + 2) = 9. Adding the sum to the
    // current 7 would give 11.
    EXPECT_EQ(other->MeleeDamage(), 9);
    EXPECT_EQ(other->LevelUp()->extraMeleeDamage, 4);
}

TEST(PlayerStateData, CombiningCardsNeverChangesACardThatLaterBattlesReuse) {
    PlayerUpgrade shared = card(2);
    auto battle1 = asset(10, 5)->CreateInstance();
    battle1->ApplyBonus(shared);
    // The second card is combined with the first, which here is the same object. Adding up inside
    // it would leave 4 on the shared card, and the second battle would start with 9 instead of 7.
    battle1->ApplyBonus(shared);
    EXPECT_EQ(battle1->MeleeDamage(), 9);
    EXPECT_EQ(shared.extraMeleeDamage, 2);
    auto battle2 = asset(10, 5)->CreateInstance();
    battle2->ApplyBonus(shared);
    EXPECT_EQ(battle2->MeleeDamage(), 7);
}

TEST(PlayerStateData, AnotherKindOfCardIsAnInvalidCastAndChangesNothing) {
    struct TrainCard : LevelUpBonusCardData {
        Tanglewick::EnumSets::LevelUpDataType dataType() const override {
            return Tanglewick::EnumSets::LevelUpDataType::Train;
        }
    } train;
    auto copy = asset(10, 5)->CreateInstance();
    EXPECT_THROW(copy->ApplyBonus(train), std::bad_cast);
    // The card's kind is checked before any stat is touched.
    EXPECT_EQ(copy->MeleeDamage(), 5);
    PlayerUpgrade p;
    EXPECT_THROW(p.Combine(train), std::bad_cast);
}

TEST(PlayerStateData, AHealthModifierOutOfRangeHoldsTheMaximumHealthAtTheLargestWholeNumber) {
    // 10 x 1e30 is far beyond an int, and converting such a float is undefined in C++, so the
    // value must be limited first. The lower limit is -2147483647, one above the smallest int.
    for (auto [modifier, expected] : {std::pair{1e30f, 2147483647}, {-1e30f, -2147483647}}) {
        auto copy = asset(10, 5)->CreateInstance();
        PlayerUpgrade huge = card(0, modifier);
        copy->ApplyBonus(huge);
        EXPECT_EQ(copy->MaxHealth(), expected) << modifier;
    }
}
