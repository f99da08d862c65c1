/*
 * Checks the book of upgrades that lives as long as one battle: what it offers, what a take
 * records and how bonuses reach the character and the train. The fixture populates a scene with a
 * battle, and offers, take and book pass straight to the static calls of UpgradeManager. Bonuses
 * go to the units of the running battle, so one must be up before anything is taken. Leaving and
 * starting again shows that nothing carries over. The last test needs no engine and fixes the
 * order of the keys that takes are counted under.
 */
#include "DataEditors/Core/DataError.h"
#include "GameManager.h"
#include "Unit/UnitInfo.h"
#include "game/upgrade/UpgradeTableFixture.h"
#include "platform/core/Document.h"
#include "support/EngineFixture.h"

using namespace platform;

// A battle manager with a character and a train, and the book of that battle.
class UpgradeBookTest : public EngineTest {
protected:
    // As a member it exists before SetUp runs and lasts until after TearDown, so the tables cover
    // the whole battle.
    UpgradeTables tables;
    GameManager* game = nullptr;
    UnitInfo* player = nullptr;
    UnitInfo* train = nullptr;

    void SetUp() override {
        // startBattle fills whichever scene is active, so one has to be made active first.
        engine->setActiveScene(engine->createScene("battle", 0));
        startBattle();
    }

    // Takes the entries of the document's objects array as text, so a test can start a battle with
    // other units. The manager refers to its units by their ids. Each call sets the fixture's
    // pointers again.
    void startBattle(const char* objects = R"(
            {"name": "Player", "id": "player", "components": [{"type": "UnitInfo", "fields": {"_id": "Player", "_level": 1}}]},
            {"name": "Train", "id": "train", "components": [{"type": "UnitInfo", "fields": {"_id": "Train", "_level": 1}}]},
            {"name": "Game", "components": [{"type": "GameManager", "fields": {
                "Player": {"ref": "player"}, "Train": {"ref": "train"}}}]})") {
        engine->populateScene(*engine->activeScene(),
                              *Document::parse("battle", std::string(R"({"objects": [)") + objects + "]}"));
        frames(1);
        game = GameManager::Singleton();
        player = game->Player->getComponent<UnitInfo>();
        // Stays null in a battle without a train.
        train = game->Train ? game->Train->getComponent<UnitInfo>() : nullptr;
    }
    // Ends the battle by destroying its units and its manager. The fixture's pointers are stale
    // from here until the next startBattle.
    void leaveBattle() {
        // The list is complete before the first destroy, so the manager is not read again once its
        // objects start to go. A missing train is a null entry and is skipped.
        for (SceneObject* o : {game->Player.get(), game->Train.get(), &game->object()})
            if (o) engine->destroy(*o);
        frames(1);
    }
    static std::vector<std::string> offers() { return idsOf(UpgradeManager::GetUpgrades()); }
    static void take(const char* id, UpgradeRarity rarity = UpgradeRarity::Crude) {
        UpgradeManager::AddUpgrade({id, rarity});
    }
    static const UpgradeManager& book() { return UpgradeManager::Instance(); }
};

TEST_F(UpgradeBookTest, ConditionsAndConflictsDecideTheOffersInTableOrder) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(offers(), (Ids{"Swift", "Key", "Rival", "Peace", "Once", "Gun", "Unweighted", "Bare", "Empty", "Twins"}));
    take("Key"); // Lock needs it; naming it twice in the conditions can never be met
    // Lock appears at its place in the table, right after Key, and not at the end.
    EXPECT_EQ(offers(),
              (Ids{"Swift", "Key", "Lock", "Rival", "Peace", "Once", "Gun", "Unweighted", "Bare", "Empty", "Twins"}));
    take("Rival"); // ends Peace's offers
    take("Once");  // which ends its own
    EXPECT_EQ(offers(), (Ids{"Swift", "Key", "Lock", "Rival", "Gun", "Unweighted", "Bare", "Empty", "Twins"}));
    take("Key"); // a taken upgrade stays on offer and keeps Lock on offer
    EXPECT_EQ(offers(), (Ids{"Swift", "Key", "Lock", "Rival", "Gun", "Unweighted", "Bare", "Empty", "Twins"}));
}

TEST_F(UpgradeBookTest, EachTakeCountsItsRarityAndAppliesThatGroupAgain) {
    take("Swift", UpgradeRarity::Rare);
    take("Swift", UpgradeRarity::Rare);
    take("Swift", UpgradeRarity::Normal);
    // Takes are counted by id and rarity together, which gives two entries with counts 2 and 1.
    // ExistIDs holds the id just once, and TakenCount adds up to 3.
    EXPECT_EQ(book().Upgrades().at({"Swift", UpgradeRarity::Rare}), 2);
    EXPECT_EQ(book().Upgrades().at({"Swift", UpgradeRarity::Normal}), 1);
    EXPECT_EQ(book().Upgrades().size(), 2u);
    EXPECT_EQ(book().ExistIDs(), (std::set<std::string>{"Swift"}));
    EXPECT_EQ(book().TakenCount(), 3);
    // The two Rare takes give 5 * (1 + 0.1 + 0.1) = 6, not 5 * 1.1 * 1.1 = 6.05.
    EXPECT_FLOAT_EQ((*player)[PropertyType::MoveSpeed].Value(), 5 * 1.2f); // two multiplying 0.1 add up
    EXPECT_FLOAT_EQ((*player)[PropertyType::MaxHealth].Value(), 105);      // the Normal group: + 5
}

TEST_F(UpgradeBookTest, TrainBonusesReachTheTrainAndItsListenersSeeTheNewValueAtOnce) {
    std::vector<float> seen;
    train->SetCallBack(PropertyType::TrainBullet_Dmg, {*train, [&](float, float now) { seen.push_back(now); }});
    take("Gun", UpgradeRarity::Epic);
    EXPECT_FLOAT_EQ((*train)[PropertyType::TrainBullet_Dmg].Value(), 13);     // 10 x (1 + 0.2 + 0.1)
    EXPECT_FLOAT_EQ((*train)[PropertyType::TrainBullet_Piercing].Value(), 1); // not in the record: made at 0
    // The two damage bonuses are applied one after the other, and the listener hears both steps:
    // 10 * 1.2 = 12, then 10 * 1.3 = 13.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 12);
    EXPECT_FLOAT_EQ(seen[1], 13);
    // The character's speed keeps its starting value, since these bonuses are the train's.
    EXPECT_FLOAT_EQ((*player)[PropertyType::MoveSpeed].Value(), 5);
}

TEST_F(UpgradeBookTest, TheFirstGroupOfARarityGivenTwiceSuppliesTheBonuses) {
    take("Twins", UpgradeRarity::Rare);
    EXPECT_FLOAT_EQ((*player)[PropertyType::MoveSpeed].Value(), 6);
}

TEST_F(UpgradeBookTest, ATakeThatCannotBeAppliedRecordsNothing) {
    // The three ways a take can fail, from the outside in: unknown id, no group of that rarity,
    // and a group without a bonus list.
    struct Case {
        const char* id;
        UpgradeRarity rarity;
        const char* error;
    } cases[] = {{"Nobody", UpgradeRarity::Crude, "Upgrade [Nobody] not exist!"},
                 {"Unweighted", UpgradeRarity::Crude, "Upgrade [Unweighted] has no Crude group"},
                 {"Bare", UpgradeRarity::Crude, "Upgrade [Bare] has no Bonuses in its Crude group"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Written out instead of EXPECT_THROW because the message is compared as well. If nothing
        // is thrown, ADD_FAILURE marks the case and the loop goes on.
        try {
            take(c.id, c.rarity);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // Checked after all three failures, so a trace left by any one of them would show.
    EXPECT_TRUE(book().Upgrades().empty());
    EXPECT_TRUE(book().ExistIDs().empty());
    EXPECT_FLOAT_EQ((*player)[PropertyType::MoveSpeed].Value(), 5);
    take("Empty"); // an empty bonus list is valid and applies nothing
    EXPECT_EQ(book().ExistIDs(), (std::set<std::string>{"Empty"}));
}

TEST_F(UpgradeBookTest, ATrainBonusInABattleWithoutATrainFailsBeforeAnyBonusIsApplied) {
    // The old battle has to go first, because startBattle adds to the active scene and would leave
    // two managers in it.
    leaveBattle();
    startBattle(R"(
        {"name": "Player", "id": "player", "components": [{"type": "UnitInfo", "fields": {"_id": "Player", "_level": 1}}]},
        {"name": "Game", "components": [{"type": "GameManager", "fields": {"Player": {"ref": "player"}}}]})");
    EXPECT_THROW(take("Gun", UpgradeRarity::Epic), DataError);
    // The failed take must not be recorded, or the book would list an upgrade whose bonuses were
    // never given.
    EXPECT_TRUE(book().ExistIDs().empty());
}

TEST_F(UpgradeBookTest, TheBookBelongsToOneBattle) {
    // Current only looks and returns null when there is no book, whereas a take creates one.
    EXPECT_EQ(UpgradeManager::Current(), nullptr); // made at its first use
    take("Key");
    take("Swift", UpgradeRarity::Rare);
    ASSERT_NE(UpgradeManager::Current(), nullptr);
    leaveBattle();
    EXPECT_EQ(UpgradeManager::Current(), nullptr);
    startBattle();
    EXPECT_EQ(UpgradeManager::Current(), nullptr);
    // Lock is gone from the offers again, so the Key taken in the first battle no longer counts.
    EXPECT_EQ(offers(), (std::vector<std::string>{"Swift", "Key", "Rival", "Peace", "Once", "Gun", "Unweighted", "Bare",
                                                  "Empty", "Twins"}));
    take("Swift", UpgradeRarity::Rare);
    // A single Rare take gives 5 * 1.1. A count left from the first battle would make it 5 * 1.2 =
    // 6.
    EXPECT_FLOAT_EQ((*player)[PropertyType::MoveSpeed].Value(), 5.5f); // the new battle's own character
    EXPECT_EQ(book().TakenCount(), 1);
}

TEST(UpgradeKeyTest, TheIdDecidesTheOrderAndTheRarityBreaksTies) {
    struct Case {
        UpgradeKey a, b;
        // The expected numbers are the sign of the id comparison times 100 plus the sign of the
        // rarity comparison. A/Legendary against B/Crude gives -100 + 1 = -99. The rarity part is
        // at most 1 either way, so it can never outweigh a difference in the ids.
        int compare;
    } cases[] = {{{"A", UpgradeRarity::Rare}, {"A", UpgradeRarity::Rare}, 0},
                 {{"A", UpgradeRarity::Crude}, {"A", UpgradeRarity::Legendary}, -1},
                 {{"A", UpgradeRarity::Epic}, {"A", UpgradeRarity::Normal}, 1},
                 {{"A", UpgradeRarity::Legendary}, {"B", UpgradeRarity::Crude}, -99},
                 {{"b", UpgradeRarity::Crude}, {"B", UpgradeRarity::Crude}, 100}, // by character, not by letter
                 {{"B", UpgradeRarity::Crude}, {"A", UpgradeRarity::Legendary}, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ID + " " + c.b.ID);
        EXPECT_EQ(c.a.CompareTo(c.b), c.compare);
        // Equality has to agree with a comparison of 0, for the same id in another rarity is a
        // different key.
        EXPECT_EQ(c.a.Equals(c.b), c.compare == 0);
    }
}
