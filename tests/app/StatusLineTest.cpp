/*
 * Compares the text that statusLine returns with exact strings, so the order of its fields, the
 * spacing and the rounding are all fixed here. The tests build scene objects, hand them to
 * GameManager as Player or Train, and then read the line. Expected strings are joined from
 * kBattleFields, the part under test and an ending with page, upgrades and scene. The
 * parameterized suite at the end puts the same kind of broken unit in both slots and expects
 * question marks or left-out fields instead of a failure.
 */
#include "StatusLine.h"
#include "GameManager.h"
#include "Loading.h"
#include "PlayerAttr.h"
#include "Prototype/Enemy.h"
#include "UI/UIBaseController.h"
#include "UI/UIManager.h"
#include "game/unit/UnitFixture.h"
#include "game/upgrade/UpgradeTableFixture.h"

using namespace platform;

namespace {
// Hero has no MaxExp and Engine has no MaxHealth, so each record feeds only its own part of the
// line. "lv +" lacks its right operand, so Cracked has a record but no value can be computed from
// it.
constexpr const char* kTable = R"({
  "Hero": {"ID": "Hero", "UnitType": "Player", "Properties": [{"Type": "MaxHealth", "FuncValue": "100"},
                                                               {"Type": "BackpackMaxCapacity", "FuncValue": "5"}]},
  "Engine": {"ID": "Engine", "UnitType": "Train", "Properties": [{"Type": "MaxExp", "FuncValue": "4 + lv * 3"}]},
  "Cracked": {"ID": "Cracked", "UnitType": "Player", "Properties": [{"Type": "MaxHealth", "FuncValue": "lv +"},
                                                                    {"Type": "MaxExp", "FuncValue": "lv +"}]}
})";
// The t=7 is the argument of statusLine(7); a test that passes another number can't use this
// prefix.
constexpr const char* kBattleFields = R"(status t=7 clock="" level=1 paused=0 over=0)";
// The scene of a test's objects is in no build list.
constexpr const char* kScene = " scene=-1";
// Already ends with the scene field, so kScene must not be added after it.
constexpr const char* kNoPages = " page=none upgrades=0 scene=-1"; // no page manager, no upgrade taken
} // namespace

class StatusLineTest : public UnitTest {
protected:
    void SetUp() override { useTable(kTable); }
    GameManager& startGame() { return *make("game").addComponent<GameManager>(); }
};

TEST_F(StatusLineTest, WithoutABattleManagerTheLineSaysSoAndNamesTheScene) {
    // No scene has been made active yet, which shows as -1; the second check makes one with build
    // index 0 active and expects that index.
    EXPECT_EQ(statusLine(3), std::string("status t=3 nogame=1") + kScene);
    engine->setActiveScene(engine->createScene("0 Menu", 0));
    EXPECT_EQ(statusLine(3), "status t=3 nogame=1 scene=0");
}

// Three pools to fill, one a frame: the bar shows a third after the first (their templates are
// missing, which only logs). The bar's value ends the line.
TEST_F(StatusLineTest, TheLoadingScreenEndsTheLineWithItsBar) {
    LogCapture log;
    engine->instantiate(*Document::parse("pools", R"({"objects": [{"name": "PoolManager", "components": [
        {"type": "PoolManager", "fields": {"PrefabResourceName": ["A", "B", "C"]}}]}]})"));
    make("loading").addComponent<Loading>();
    // One frame fills one pool of three, and 1/3 is printed with two decimals as 0.33.
    frames(1);
    EXPECT_EQ(statusLine(1), std::string("status t=1 nogame=1") + kScene + " loading=0.33");
}

TEST_F(StatusLineTest, AWholeCharacterShowsHealthAndBackpackInWholeNumbers) {
    GameManager& game = startGame();
    UnitInfo* hero = makeUnit("Hero");
    game.Player = &hero->object();
    // 100 - 30 leaves the 70 of the expected line; the maximum stays 100.
    hero->AddLife(-30);
    hero->SetResource(ResourceType::BackpackItemCount, 2);
    EXPECT_EQ(statusLine(7), std::string(kBattleFields) + " hp=70/100 backpack=2/5" + kNoPages);
}

TEST_F(StatusLineTest, ThePageOnTopAndTheUpgradesTakenInThisBattleEndTheLine) {
    UpgradeTables tables; // its character record is "Player", with 100 health
    GameManager& game = startGame();
    UnitInfo* hero = makeUnit("Player");
    game.Player = &hero->object();
    UIManager& ui = *make("ui").addComponent<UIManager>();
    // Keeps its default UIType, which the line prints as HUD; the train page needs its type set to
    // be told apart.
    auto* hud = make("hud").addComponent<UIBaseController>();
    auto* trainPage = make("train page").addComponent<UIBaseController>();
    trainPage->UIType = UITypeID::TrainUpgrade;
    frames(1);
    ui.PushUI(hud, false);
    EXPECT_EQ(statusLine(7), std::string(kBattleFields) + " hp=100/100 backpack=0/1 page=HUD upgrades=0" + kScene);
    // Only the page pushed last is named: the HUD is still beneath but drops out of the line.
    ui.PushUI(trainPage, false);
    // The same upgrade taken twice counts as two, so the field counts upgrades taken, not
    // different ones. Together they raise the maximum from 100 to 110, while the current health
    // stays at 100.
    UpgradeManager::AddUpgrade({"Swift", UpgradeRarity::Normal});
    UpgradeManager::AddUpgrade({"Swift", UpgradeRarity::Normal});
    EXPECT_EQ(statusLine(7),
              std::string(kBattleFields) + " hp=100/110 backpack=0/1 page=TrainUpgrade upgrades=2" + kScene);
}

TEST_F(StatusLineTest, TheTrainShowsItsLevelAndExperienceInWholeNumbersAfterTheKills) {
    GameManager& game = startGame();
    UnitInfo* hero = makeUnit("Hero");
    game.Player = &hero->object();
    UnitInfo* locomotive = makeUnit("Engine");
    game.Train = &locomotive->object();
    // The formula gives 4 + 2 * 3 = 10, the second number of trainexp.
    locomotive->SetLevel(2); // MaxExp 10
    // A fraction above one half shows that the line cuts it off: 3.75 prints as 3, where rounding
    // would give 4.
    locomotive->SetResource(ResourceType::Exp, 3.75f);
    EXPECT_EQ(statusLine(7), std::string(kBattleFields) + " hp=100/100 backpack=0/5 train=2 trainexp=3/10" + kNoPages);
}

TEST_F(StatusLineTest, TheSideViewCharacterEndsTheLineWithItsOwnFields) {
    GameManager& game = startGame();
    SceneObject& hero = make("hero");
    PlayerAttr& attr = *hero.addComponent<PlayerAttr>();
    game.Player = &hero;
    attr.curHp = 40;
    attr.ExpPerLevels = {10, 20};
    // Levels count from 0 here and from 1 in the line: curLv 1 prints as proto_lv=2 and takes its
    // limit from ExpPerLevels[1], which is 20.
    attr.curLv = 1;
    attr.curExp = 3;
    LogCapture log; // walkers without a body or a skeleton say so
    // Of the three walkers only this one counts in proto_enemies; the dead one and the one on an
    // inactive object are left out.
    make("walker").addComponent<Enemy>();
    make("fallen walker").addComponent<Enemy>()->dead = true;
    make("walker away").addComponent<Enemy>()->object().setActive(false);
    // The hero carries PlayerAttr but no UnitInfo, so hp and backpack are absent and the proto
    // fields follow the upgrades.
    const std::string fields = std::string(kBattleFields) + " page=none upgrades=0";
    EXPECT_EQ(statusLine(7), fields + " proto_hp=40/100 proto_lv=2 proto_exp=3/20 proto_enemies=1" + kScene);
    // The table has entries 0 and 1 only, so index 2 has no limit and prints as "?", while the
    // level still prints as 3.
    attr.curLv = 2; // past its table
    EXPECT_EQ(statusLine(7), fields + " proto_hp=40/100 proto_lv=3 proto_exp=3/? proto_enemies=1" + kScene);
}

// Declared ahead because BrokenUnit holds a pointer to a member function of this class, which in
// turn takes BrokenUnit as its parameter type.
class BrokenUnitTest;
struct BrokenUnit {
    const char* name;
    // A function rather than an object: the parameter values exist before any fixture does, and
    // the unit can only be made once the test's engine runs.
    SceneObject* (BrokenUnitTest::*unit)();
    const char* tail; // what follows the battle fields
    // GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const BrokenUnit& c, std::ostream* os) { *os << c.name; }
};

// The same kind of broken unit as the character and as the train.
class BrokenUnitTest : public StatusLineTest, public ::testing::WithParamInterface<BrokenUnit> {
public:
    // The makers are public because the instantiation below takes their addresses from outside the
    // class.
    SceneObject* none() { return nullptr; }
    SceneObject* withoutAUnit() { return &make("bare"); }
    SceneObject* destroyed() {
        SceneObject* o = &makeUnit("Hero")->object();
        engine->destroy(*o);
        return o;
    }
    SceneObject* ofAnUnknownRecord() { return unit("Nobody"); }
    SceneObject* withABrokenFormula() { return unit("Cracked"); }

private:
    // A null result would give the empty tail of the None case, so the question marks expected for
    // both records that go through here also show that a unit was made.
    SceneObject* unit(const char* id) {
        UnitInfo* u = makeUnit(id);
        return u ? &u->object() : nullptr;
    }
};

TEST_P(BrokenUnitTest, TheLineShowsWhatItCanAndGoesOn) {
    GameManager& game = startGame();
    LogCapture log; // the broken units' own errors
    // The maker runs once for each slot, so apart from None the character and the train are two
    // separate objects.
    game.Player = (this->*GetParam().unit)();
    game.Train = (this->*GetParam().unit)();
    frames(1);
    EXPECT_EQ(statusLine(7), std::string(kBattleFields) + GetParam().tail + kNoPages);
}

// Two outcomes are told apart: with no living unit the fields are left out, while a unit whose
// values can't be computed keeps its fields with "?". The names become part of the test names, so
// they hold letters only.
INSTANTIATE_TEST_SUITE_P(Units, BrokenUnitTest,
                         ::testing::Values(BrokenUnit{"None", &BrokenUnitTest::none, ""},
                                           BrokenUnit{"WithoutAUnit", &BrokenUnitTest::withoutAUnit, ""},
                                           BrokenUnit{"Destroyed", &BrokenUnitTest::destroyed, ""},
                                           BrokenUnit{"OfAnUnknownRecord", &BrokenUnitTest::ofAnUnknownRecord,
                                                      " hp=? backpack=? train=? trainexp=?"},
                                           BrokenUnit{"WithABrokenFormula", &BrokenUnitTest::withABrokenFormula,
                                                      " hp=? backpack=? train=? trainexp=?"}),
                         [](const auto& info) { return std::string(info.param.name); });
