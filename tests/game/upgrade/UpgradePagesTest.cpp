/*
 * Plays the upgrade pages from level-up to the taken card and checks what is dealt, how rarities
 * are rolled, when cards accept a tap and how a page closes. Most tests follow one path: load a
 * table with startBattle, level up so that a page is pushed and deals its cards, wait in real time
 * for the entry to end, tap, then look at the UI stack, the pause state and the taken-upgrade
 * count. Tables of exactly three offers make the dealt set certain, since only the order is
 * random.
 */
#include <map>
#include <set>

#include "game/upgrade/UpgradePagesFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;
using T = UpgradeTables;

namespace {
// Records raising the character's speed by 10 % at rarity Crude, with the given ids.
std::vector<std::string> plain(std::initializer_list<const char*> ids) {
    // The single weighted group makes the rolled rarity certain, so a taken record is found under
    // its ID and Crude.
    std::vector<std::string> records;
    for (const char* id : ids)
        records.push_back(T::record(
            id, R"(, "Groups": [)" + T::group("Crude", 1, T::bonus("Player", "MoveSpeed", true, 0.1f).c_str()) + "]"));
    return records;
}
std::string plainTable(std::initializer_list<const char*> ids) { return T::table(plain(ids)); }
} // namespace

TEST_F(UpgradePagesTest, EachDealShowsTheThreeOffersInSomeOrderWithTheirTextsAndIcons) {
    auto records = plain({"A", "B", "C"});
    // Its condition names an upgrade that the table lacks, so this record is never offered and the
    // other three fill the page.
    records.push_back(T::record("Locked", R"(, "Conditions": [{"ID": "Nobody"}])"));
    startBattle(T::table(records));
    // The sprites have to exist before the first deal looks for them. B gets none on purpose.
    res.sprite("Img/Upgrade/A");
    res.sprite("Img/Upgrade/C");
    std::set<std::vector<std::string>> orders;
    for (int deal = 0; deal < 20; ++deal) {
        // Each round pushes the page anew, which deals again; nothing is taken in between, so the
        // offers stay the same.
        game->LevelUp();
        std::vector<std::string> ids = dealt(playerPage());
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"A", "B", "C"}));
        orders.insert(ids);
        ui->PopUI();
    }
    // With six equally likely orders, twenty equal deals in a row would have a chance of one in 6
    // to the power 19.
    EXPECT_GT(orders.size(), 1u); // a random order
    // The closed page still holds its last deal, so its cards can be read without opening it
    // again.
    for (int i = 0; i < 3; ++i) {
        UIUpgradeSlot& c = card(playerPage(), i);
        const std::string& id = c.UpgradeKey.ID;
        EXPECT_EQ(text(c, "Title"), id + " card");
        EXPECT_EQ(text(c, "Desc"), "what " + id + " does");
        SpriteRef sprite = icon(c);
        // B has no icon: its card shows none.
        EXPECT_EQ(sprite ? sprite->path : "none", id == "B" ? "none" : "Img/Upgrade/" + id);
    }
}

TEST_F(UpgradePagesTest, TheRolledRarityColoursTheOutline) {
    // Each case has at most one group, so a positive weight of any size makes the roll certain: 1
    // and 2 both mean always.
    struct Case {
        const char* groups;
        UpgradeRarity rarity;
        Color colour;
    } cases[] = {
        {R"({"Rarity": "Legendary", "Weight": 1})", UpgradeRarity::Legendary, {1, 0.92156863f, 0.015686275f, 1}},
        {R"({"Rarity": "Epic", "Weight": 2})", UpgradeRarity::Epic, {1, 0, 1, 1}},
        {R"({"Rarity": "Rare", "Weight": 0})", UpgradeRarity::Crude, {1, 1, 1, 1}}, // nothing weighs: Crude
        {"", UpgradeRarity::Crude, {1, 1, 1, 1}},
    };
    startBattle(plainTable({"A", "B", "C"}));
    // SetData rolls the rarity and colours the outline by itself, so the page need not be open.
    UIUpgradeSlot& slot = card(playerPage(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        auto record = Upgrade::ReadRecord(JsonTree::parse(std::string(R"({"ID": "X", "Groups": [)") + c.groups + "]}"));
        slot.SetData(*record);
        EXPECT_EQ(slot.UpgradeKey.Rarity, c.rarity);
        EXPECT_EQ(slot.UpgradeKey.ID, "X");
        EXPECT_EQ(outline(slot), c.colour);
    }
}

TEST_F(UpgradePagesTest, RaritiesAreRolledByTheirGroupsWeightsAndARarityGivenTwiceAddsUp) {
    startBattle(plainTable({"A", "B", "C"}));
    // A fixed seed makes the rolls the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    Random::seed(7);
    auto record = Upgrade::ReadRecord(JsonTree::parse(R"({"ID": "X", "Groups": [
        {"Rarity": "Normal", "Weight": 1}, {"Rarity": "Rare", "Weight": 1}, {"Rarity": "Normal", "Weight": 2}]})"));
    UIUpgradeSlot& slot = card(playerPage(), 0);
    std::map<UpgradeRarity, int> rolls;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        slot.SetData(*record);
        ++rolls[slot.UpgradeKey.Rarity];
        EXPECT_EQ(outline(slot), RarityColor(slot.UpgradeKey.Rarity));
    }
    // Has to come before the lookup below, because operator[] on a map adds a missing key and
    // would change the size.
    EXPECT_EQ(rolls.size(), 2u);
    // Normal weighs 1 + 2 = 3 of 4 in all, so 0.75. The standard deviation over 4000 rolls is
    // about 0.007, which puts the tolerance of 0.03 at more than four of them.
    EXPECT_NEAR(rolls[UpgradeRarity::Normal] / double(n), 0.75, 0.03); // green on three cards in four
}

TEST_F(UpgradePagesTest, CardsOpenToClicksWhenTheEntryEndsAndTakingOneAppliesItResumesAndCloses) {
    startBattle(plainTable({"A", "B", "C"}));
    game->LevelUp();
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&playerPage()));
    EXPECT_TRUE(game->IsPauseGame());
    tap(1); // during the entry: nothing happens
    EXPECT_EQ(taken(), 0);
    waitReal(1);
    // Read before the tap, while the card surely still holds the offer that is about to be taken.
    std::string id = card(playerPage(), 1).UpgradeKey.ID;
    tap(1);
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(UpgradeManager::Current()->Upgrades().count({id, UpgradeRarity::Crude}), 1u);
    // The base speed is 5 and the card adds 10 %: 5 * 1.1 = 5.5.
    EXPECT_FLOAT_EQ(player->Value(PropertyType::MoveSpeed), 5.5f);
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&hud()));
    tap(0); // the closing page takes no second card
    EXPECT_EQ(taken(), 1);
}

TEST_F(UpgradePagesTest, FewerThanThreeOffersShowThatManyCards) {
    auto records = plain({"A", "B"});
    // Offered only as long as A is not taken. It has a Crude group, though without bonuses.
    records.push_back(T::record(
        "Last", R"(, "Conflicts": [{"ID": "A"}], "Groups": [{"Rarity": "Crude", "Weight": 1, "Bonuses": []}])"));
    startBattle(T::table(records));
    game->LevelUp();
    EXPECT_EQ(dealt(playerPage()).size(), 3u);
    ui->PopUI();
    UpgradeManager::AddUpgrade({"A", UpgradeRarity::Crude}); // ends Last's offers
    game->LevelUp();
    // A and B have no conflicts, so A is offered again although it is taken. The two offers fill
    // the upper cards and the third is switched off.
    EXPECT_EQ(dealt(playerPage()).size(), 2u);
    EXPECT_FALSE(card(playerPage(), 2).object().activeSelf());
    waitReal(1);
    tap(2); // where the hidden card would be
    // The one counted is A from AddUpgrade above; the tap added nothing and left the page open.
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&playerPage()));
}

TEST_F(UpgradePagesTest, APageWithNothingToOfferClosesOnceStackedAndLeavesThePageBelow) {
    startBattle(T::table({T::record("Locked", R"(, "Conditions": [{"ID": "Nobody"}])")}));
    game->LevelUp();
    EXPECT_TRUE(dealt(playerPage()).empty());
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&playerPage())); // pushed as usual, then it leaves
    // The page leaves by itself within these frames, and with it the pause, so the battle cannot
    // hang on an empty page.
    frames(2);
    EXPECT_FALSE(ui->IsUIInStack(&playerPage()));
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&hud()));
    EXPECT_FALSE(game->IsPauseGame());
}

TEST_F(UpgradePagesTest, AnUnreadableTableIsLoggedAndThePageClosesAgain) {
    startBattle(plainTable({"A", "B", "C"}));
    // Dropping the loaded records makes the next use read the data file, which is replaced by
    // broken text before the level-up.
    JsonAsset<Upgrade>::Unload();
    res.write("Data/Upgrade.json", "{ not json");
    LogCapture log;
    game->LevelUp();
    frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "UIUpgradeController: no upgrades to offer"));
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&hud()));
    EXPECT_FALSE(game->IsPauseGame());
}

namespace {
// Rolls Crude (no group weighs) and has no Crude group: it cannot be taken.
std::string broken(const char* id) { return T::record(id, R"(, "Groups": [{"Rarity": "Rare", "Weight": 0}])"); }
} // namespace

TEST_F(UpgradePagesTest, CardsThatCannotBeTakenLeaveThePageOpenForTheOneThatCan) {
    auto records = plain({"A"});
    records.push_back(broken("Broken"));
    records.push_back(broken("Cracked"));
    startBattle(T::table(records));
    game->LevelUp();
    waitReal(1);
    // All three records are offered, so A is on one of the cards and the search below ends.
    int takeable = 0;
    while (card(playerPage(), takeable).UpgradeKey.ID != "A") ++takeable;
    LogCapture log;
    // The two other cards, wrapping round: with A on card 1 these are 2 and 0. Which of them holds
    // Broken varies with the deal, so both messages are checked after the loop.
    for (int i : {(takeable + 1) % 3, (takeable + 2) % 3}) {
        tap(i);
        frames(2);
        EXPECT_TRUE(ui->IsUIOnTopOfStack(&playerPage()));
        EXPECT_TRUE(game->IsPauseGame());
    }
    EXPECT_TRUE(log.contains(LogLevel::Exception, "Upgrade [Broken] has no Crude group"));
    EXPECT_TRUE(log.contains(LogLevel::Exception, "Upgrade [Cracked] has no Crude group"));
    // The page logs an error only when none of its cards can be taken; here A still can.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(taken(), 0);
    tap(takeable);
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&hud()));
    EXPECT_FALSE(game->IsPauseGame());
}

// As with nothing to offer, the page closes and the game goes on; it never waits for ever.
TEST_F(UpgradePagesTest, APageNoneOfWhoseCardsCanBeTakenClosesAtTheFirstTryWithOneLine) {
    startBattle(T::table({broken("Broken"), broken("Cracked"), broken("Split")}));
    game->LevelUp();
    waitReal(1);
    // Capturing starts after the deal, so the counts below cover just the tap and what follows
    // from it.
    LogCapture log;
    tap(1);
    frames(2);
    EXPECT_EQ(log.count(LogLevel::Exception), 1u); // the failed take itself
    // The whole list is compared, so a second error line would fail as well.
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{"UIUpgradeController: none of the cards on "
                                                                   "PlayerUpgrade can be taken; the page closes"});
    EXPECT_EQ(taken(), 0);
    EXPECT_FALSE(ui->IsUIInStack(&playerPage()));
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&hud()));
    EXPECT_FALSE(game->IsPauseGame());
}

TEST_F(UpgradePagesTest, ACustomEntryDealsButNeverOpensAndNoEntryDealsNothing) {
    startBattle(plainTable({"A", "B", "C"}), R"(, "entryMode": "Custom")");
    game->LevelUp();
    EXPECT_EQ(dealt(playerPage()).size(), 3u);
    // Three seconds are far more than the one second other tests allow for an entry, yet the cards
    // stay shut.
    waitReal(3);
    tap(0);
    EXPECT_EQ(taken(), 0);
    EXPECT_FALSE(playerPage().getComponent<PanelGroup>()->interactable);
}

TEST_F(UpgradePagesTest, APageWithoutEntryTransitionDealsNothing) {
    startBattle(plainTable({"A", "B", "C"}), R"(, "entryMode": "None")");
    game->LevelUp();
    // SetData was not called on the cards, so their keys are as they were before the level-up.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(card(playerPage(), i).UpgradeKey.ID, "");
}

TEST_F(UpgradePagesTest, APageUncoveredByAPopDealsAgainFromTheOffersOfNow) {
    auto records = plain({"A", "B", "C"});
    // In conflict with itself: it is offered until it is taken once, then no more. With it there
    // are four offers for three cards.
    records.push_back(T::record(
        "Once", R"(, "Conflicts": [{"ID": "Once"}], "Groups": [{"Rarity": "Crude", "Weight": 1, "Bonuses": []}])"));
    startBattle(T::table(records));
    game->LevelUp();
    ui->OpenTrainUpgradeUi();
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&trainPage()));
    waitReal(1);
    // Comes after the train page was dealt, so that page may still show Once, while a later deal
    // cannot.
    UpgradeManager::AddUpgrade({"Once", UpgradeRarity::Crude});
    // Once is on one card at most: if it is the top one, the second is plain, otherwise the top
    // one is.
    int plainCard = dealt(trainPage())[0] == "Once" ? 1 : 0;
    tap(plainCard);
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&playerPage()));
    std::vector<std::string> ids = dealt(playerPage());
    // With Once gone just three offers remain, so this exact set shows that the page was dealt
    // afresh.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(game->IsPauseGame()); // the uncovered page pauses again
}

// Two train level-ups at once: the second page comes within a real second of the first one's
// close, while its exit still runs, and must show, deal and take a card like the first.
TEST_F(UpgradePagesTest, TheTrainPageOpenedAgainDuringItsExitShowsAndTakesCards) {
    auto records = plain({"A", "B"});
    records.push_back(
        T::record("Gun", R"(, "Groups": [)" +
                             T::group("Crude", 1, T::bonus("Train", "TrainBullet_Dmg", false, 2).c_str()) + "]"));
    startBattle(T::table(records));
    for (int levelUp = 0; levelUp < 2; ++levelUp) {
        // Filling the experience up to its maximum lets each call gain a level, from 1 to 3 in two
        // rounds.
        train->SetResource(ResourceType::Exp, train->Value(PropertyType::MaxExp));
        train->TryLevelUp();
    }
    EXPECT_EQ(train->Level(), 3);
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        EXPECT_TRUE(ui->IsUIOnTopOfStack(&trainPage()));
        EXPECT_TRUE(game->IsPauseGame());
        // Long enough for the entry to end. Full opacity and scale 1 then show that the exit of
        // the first showing did not spoil the second.
        waitReal(1.05);
        PanelGroup& group = *trainPage().getComponent<PanelGroup>();
        EXPECT_FLOAT_EQ(group.opacity, 1);
        EXPECT_EQ(trainPage().object().localScale(), (Vec3{1, 1, 1}));
        // Three offers on three cards, so Gun is in each deal; it has no conflicts and can be
        // taken twice.
        int gun = 0;
        while (card(trainPage(), gun).UpgradeKey.ID != "Gun") ++gun;
        tap(gun);
        EXPECT_EQ(taken(), opened);
        // The bonus is a flat 2 on a base of 10: 12 after the first card and 14 after the second.
        EXPECT_FLOAT_EQ(train->Value(PropertyType::TrainBullet_Dmg), 10 + 2 * opened);
        if (opened == 1) waitReal(1.05); // the waiting level-up pushes the page again
    }
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&hud()));
    // Two more seconds let late ends of the transitions run, and none of them may pause the game
    // again.
    waitReal(2);
    EXPECT_FALSE(game->IsPauseGame());
}
