/*
 * Checks damage, death and levelling of single units against a small table. AddLife changes health
 * and runs the death action whenever the result is 0. TryLevelUp compares experience with the
 * truncated maximum and, on success, raises the level, empties experience and refills health. The
 * player's level-up also raises the game's level, and a train's needs a page manager.
 */
#include <stdexcept>
#include <vector>

#include "GameManager.h"
#include "game/unit/UnitFixture.h"

namespace {
// The fractional MaxExp values matter: 2.5 truncates to 2 and 0.5 to 0.
constexpr const char* kTable = R"({
  "Flat": {"ID": "Flat", "UnitType": "Monster", "Properties": [{"Type": "MaxHealth", "FuncValue": "100"},
                                                                 {"Type": "MaxExp", "FuncValue": "2.5"}]},
  "Tiny": {"ID": "Tiny", "UnitType": "Monster", "Properties": [{"Type": "MaxExp", "FuncValue": "0.5"}]},
  "Player": {"ID": "Player", "UnitType": "Player", "Properties": [{"Type": "MaxExp", "FuncValue": "1"},
                                                                   {"Type": "MaxHealth", "FuncValue": "50 + lv * 10"}]},
  "Train": {"ID": "Train", "UnitType": "Train", "Properties": [{"Type": "MaxExp", "FuncValue": "1"}]}
})";
} // namespace

class UnitInfoTest : public UnitTest {
protected:
    void SetUp() override { useTable(kTable); }
};

TEST_F(UnitInfoTest, DamageClampsAtZeroAndTheDeathActionRunsAtEveryCallAtZero) {
    UnitInfo* u = makeUnit("Flat");
    int deaths = 0;
    std::vector<float> health;
    u->SetDeadAction({*u, [&] { ++deaths; }});
    u->SetCallBack(ResourceType::Health, {*u, [&](float v) { health.push_back(v); }});
    u->AddLife(-30);
    EXPECT_EQ(u->GetResource(ResourceType::Health), 70);
    u->AddLife(-80);
    EXPECT_EQ(deaths, 1);
    u->AddLife(-1);
    EXPECT_EQ(deaths, 2);
    // Even a change of 0 runs the action again, so a death action must bear repeated calls.
    u->AddLife(0);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(health, (std::vector<float>{70, 0})); // no callback while it stays at 0
    EXPECT_TRUE(u->isDead());
    u->AddLife(10);
    EXPECT_FALSE(u->isDead());
    EXPECT_EQ(u->GetResource(ResourceType::Health), 10);
}

TEST_F(UnitInfoTest, LevelUpNeedsTheTruncatedMaximumOfExperience) {
    UnitInfo* u = makeUnit("Flat", 1);
    int ups = 0;
    u->LevelUpFunc = {*u, [&] { ++ups; }};
    u->SetResource(ResourceType::Exp, 1.9f);
    u->TryLevelUp();
    EXPECT_EQ(u->Level(), 1);
    // Enough, although the record says 2.5.
    u->SetResource(ResourceType::Exp, 2);
    // Takes health to 60, so the refill to 100 can be seen.
    u->AddLife(-40);
    u->TryLevelUp();
    EXPECT_EQ(u->Level(), 2);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(u->GetResource(ResourceType::Exp), 0);
    EXPECT_EQ(u->GetResource(ResourceType::Health), 100);

    UnitInfo* tiny = makeUnit("Tiny");
    tiny->SetResource(ResourceType::Exp, 5);
    tiny->TryLevelUp();
    // Without this rule, an experience of 0 would already meet a maximum truncated to 0.
    EXPECT_EQ(tiny->Level(), 1); // a maximum below 1 never levels up
}

TEST_F(UnitInfoTest, ThePlayersLevelUpRaisesTheGameLevel) {
    auto& gm = make("game");
    auto* game = gm.addComponent<GameManager>();
    UnitInfo* p = makeUnit("Player", 1);
    p->SetResource(ResourceType::Exp, 1);
    p->TryLevelUp();
    EXPECT_EQ(game->CurrentGameLevel(), 2);
    EXPECT_EQ(p->Level(), 2);
    // Full at the new level: 50 + 2 * 10.
    EXPECT_EQ(p->GetResource(ResourceType::Health), 70);
}

TEST_F(UnitInfoTest, WritingTheCurrentLevelChangesNothing) {
    UnitInfo* u = makeUnit("Flat", 4);
    Property& hp = (*u)[PropertyType::MaxHealth];
    hp.SetAddValue(5);
    u->SetLevel(4);
    // The record's 100 plus the bonus of 5, which the repeated write must not drop.
    EXPECT_FLOAT_EQ((*u)[PropertyType::MaxHealth].Value(), 105);
}

TEST_F(UnitInfoTest, ATrainLevelUpWithoutAPageManagerFailsAndKeepsItsLevel) {
    UnitInfo* t = makeUnit("Train", 1);
    t->SetResource(ResourceType::Exp, 1);
    EXPECT_THROW(t->TryLevelUp(), std::runtime_error);
    // The failure comes before any change, so the unit keeps both its level and the experience it
    // had gathered.
    EXPECT_EQ(t->Level(), 1);
    EXPECT_EQ(t->GetResource(ResourceType::Exp), 1);
}
