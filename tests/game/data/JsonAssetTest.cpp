/*
 * Drives the JsonAsset table cache through its whole life: a first Get that loads, forced loads by
 * Load and LoadFromText, the published table pointer Dic, and links that look records up in it.
 * The table is shared by the whole process, so the tests sit on the TableTest fixture, which
 * unloads it before and after each one. Input comes either from a fixture root chosen by name or
 * from inline JSON text. Outcomes are read back through Get, the key order of the table and the
 * captured log lines.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "TableTestSupport.h"
#include "platform/core/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using Units = JsonAsset<UnitData>;

// Returns the keys in the table's own iteration order, without sorting them, so a comparison with
// an expected list checks the order as well as the content.
std::vector<std::string> keysOf(const RecordTable<UnitData>& table) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : table) keys.push_back(key);
    return keys;
}

class JsonAssetTest : public TableTest {};

TEST_F(JsonAssetTest, FirstGetLoadsTheResourceAndLaterGetsDoNotReadItAgain) {
    UseFixtureRoot("good");
    LogCapture log;
    auto hero = Units::Get("Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->UnitType, UnitType::Player);
    // A second read would find no resource under this root and give an empty table. Getting the
    // same record again therefore shows that the first table is still in use.
    UseFixtureRoot("missing");
    EXPECT_EQ(Units::Get("Hero"), hero);
}

TEST_F(JsonAssetTest, RecordsMoveToTheirIdUnlessItIsTaken) {
    UseFixtureRoot("good");
    LogCapture log;
    Units::Load(true);
    EXPECT_TRUE(Units::Get("Slime"));
    EXPECT_FALSE(Units::Get("OldKey"));
    // This record carries the ID Hero, which already belongs to another record, so it stays under
    // its own key. The logged line gives its name, its ID in brackets and then the key.
    auto impostor = Units::Get("Impostor");
    ASSERT_TRUE(impostor);
    EXPECT_EQ(impostor->Name, "Fake Hero");
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{"[UnitData]Fake Hero(Hero) ID错误 Impostor"});
    EXPECT_EQ(keysOf(*Units::Dic), (std::vector<std::string>{"Hero", "Impostor", "Slime"}));
}

TEST_F(JsonAssetTest, MissingResourceGivesAnEmptyTableSilently) {
    UseFixtureRoot("missing");
    LogCapture log;
    EXPECT_FALSE(Units::Get("Hero"));
    // A missing resource still counts as loaded: the table exists and is empty. After unreadable
    // text the pointer stays null instead, and that difference decides whether the next Get reads
    // again.
    ASSERT_TRUE(Units::Dic);
    EXPECT_TRUE(Units::Dic->empty());
    EXPECT_TRUE(JsonAsset<>::GetAll<UnitData>().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(JsonAssetTest, TextThatIsNoTableRaisesAndTheNextGetTriesAgain) {
    UseFixtureRoot("broken");
    EXPECT_THROW(Units::Get("Hero"), JsonReadError);
    EXPECT_FALSE(Units::Dic);
    // The failed load published nothing, so this Get starts from the beginning and picks up the
    // new root.
    UseFixtureRoot("good");
    EXPECT_TRUE(Units::Get("Hero"));
}

TEST_F(JsonAssetTest, EmptyOrNonObjectTextRaisesAndLeavesTheTableAsItWas) {
    // Seeds a table that each failing load below must leave in place, which shows that a new table
    // is published only once its text has been read.
    Units::LoadFromText(R"({"Kept": {"ID": "Kept"}})", true);
    // A number beyond double range was found by fuzzing: the parser reports it with another
    // kind of exception than a syntax error.
    for (const char* text : {"", "   ", "[]", "42", "null", "\"text\"", "{\"a\": 1,}",
                             R"({"A": {"ID": "A", "SpawnTimeValue": 9e999}})", "1e400"}) {
        try {
            Units::LoadFromText(text, true);
            ADD_FAILURE() << "'" << text << "' loaded";
        } catch (const JsonReadError& e) {
            // rfind with position 0 can match only at the very start, so 0 means that the message
            // begins with the table's name.
            EXPECT_EQ(std::string(e.what()).rfind("UnitData: ", 0), 0u) << e.what();
        }
        EXPECT_TRUE(Units::Get("Kept")) << text;
    }
}

TEST_F(JsonAssetTest, LoadReadsAnotherPathAndReplacesTheTable) {
    UseFixtureRoot("good");
    Units::Load(true);
    // The second load does not merge: Hero came from the first path and is gone afterwards.
    Units::Load("Renamed", false);
    EXPECT_FALSE(Units::Get("Hero"));
    ASSERT_TRUE(Units::Get("Other"));
    EXPECT_EQ(Units::Get("Other")->UnitType, UnitType::Train);
}

TEST_F(JsonAssetTest, LaterOfTwoEqualKeysWins) {
    Units::LoadFromText(R"({"A": {"ID": "A", "Name": "first"}, "A": {"ID": "A", "Name": "second"}})", true);
    EXPECT_EQ(Units::Get("A")->Name, "second");
}

TEST_F(JsonAssetTest, UnknownEnumerationNameReadsAsLowestMemberAndTheRecordLoads) {
    // Neither name belongs to its enumeration. Each falls back to the member with the lowest
    // value, and the record is still kept instead of being logged and skipped.
    Units::LoadFromText(R"({"A": {"ID": "A", "UnitType": "Dragon", "EntityType": "Nope"}})", true);
    auto record = Units::Get("A");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->UnitType, UnitType::Monster);
    EXPECT_EQ(record->EntityType, Tanglewick::EnumSets::EntityType::PigMan);
}

TEST_F(JsonAssetTest, DeeplyNestedUndeclaredMemberIsIgnored) {
    std::string deep;
    // Extra is no member of UnitData, so its content has to be passed over. With 20000 levels, a
    // reader that calls itself once per level could run out of stack.
    for (int i = 0; i < 20000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(20000, '}');
    Units::LoadFromText(R"({"A": {"ID": "A", "Extra": )" + deep + "}}", true);
    EXPECT_TRUE(Units::Get("A"));
}

TEST_F(JsonAssetTest, EmptyIdIsAllowed) {
    Units::LoadFromText(R"({"Blank": {"ID": ""}})", true);
    EXPECT_TRUE(Units::Get(""));
    EXPECT_FALSE(Units::Get("Blank"));
}

// Bad records are logged and left out before the table is published, so no lookup ever sees
// a half-built table, and the good records still load.
TEST_F(JsonAssetTest, BadRecordsAreLoggedAndSkipped) {
    LogCapture log;
    Units::LoadFromText(R"({
        "Good": {"ID": "Good"},
        "Null": null,
        "NoId": {"Name": "nameless"},
        "NullId": {"ID": null},
        "Shape": {"ID": "Shape", "Properties": "not a list"},
        "NotObject": 5,
        "Moved": {"ID": "Elsewhere"}
    })",
                        true);
    // Moved is filed under its ID, Elsewhere. The order is that of the table and not alphabetical,
    // which is why Good comes first.
    EXPECT_EQ(keysOf(*Units::Dic), (std::vector<std::string>{"Good", "Elsewhere"}));
    // These lines are not in the order of the text: the two records that cannot be converted come
    // first, followed by the null one and those without an ID.
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[UnitData] record Shape skipped: Properties: expected a list, got string",
                  "[UnitData] record NotObject skipped: expected an object, got number",
                  "[UnitData] record Null skipped: null",
                  "[UnitData] record NoId skipped: no ID",
                  "[UnitData] record NullId skipped: no ID",
              }));
    // A table read record by record is written to the log.
    ASSERT_EQ(log.count(LogLevel::Message), 1u);
    // The dump names Moved although the table holds that record as Elsewhere, so it shows the keys
    // from before the move.
    EXPECT_NE(log.texts(LogLevel::Message)[0].find("\"Moved\""), std::string::npos);
}

TEST_F(JsonAssetTest, WellFormedTableIsNotDumped) {
    LogCapture log;
    // A null record alone costs one error line but does not bring on the dump that the mixed table
    // in the previous test causes.
    Units::LoadFromText(R"({"A": {"ID": "A"}, "B": null})", true);
    EXPECT_EQ(log.count(LogLevel::Message), 0u);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

// Workers finish in any order; the table and its log lines must not.
TEST_F(JsonAssetTest, ParallelLoadGivesTheSameTableAsSequential) {
    auto named = [](char prefix, int n) { return std::string(1, prefix).append(std::to_string(n)); };
    JsonTree text = JsonTree::object();
    for (int i = 0; i < 300; ++i) {
        std::string key = named('K', i);
        // Every third record moves to a free id, every fifth competes for an id that is taken.
        std::string id = i % 5 == 0 ? named('K', i + 1) : i % 3 == 0 ? named('M', i / 2) : key;
        text[key] = {{"ID", id}, {"Name", named('n', i)}};
    }
    // Each load gets its own LogCapture, so the error lines of one run cannot mix with those of
    // another.
    auto loadWith = [&](bool parallel) {
        LogCapture log;
        Units::LoadFromText(text.dump(), parallel);
        return std::pair(keysOf(*Units::Dic), log.texts(LogLevel::Error));
    };
    auto sequential = loadWith(false);
    // Without any conflict in the input, comparing the log lines below would prove nothing.
    EXPECT_FALSE(sequential.second.empty());
    // A dependence on thread timing may show in only some runs, hence the repeats.
    for (int run = 0; run < 20; ++run) ASSERT_EQ(loadWith(true), sequential) << "run " << run;
}

TEST_F(JsonAssetTest, CheckComparesKeyAndIdExactly) {
    auto record = std::make_shared<UnitData>();
    record->ID = "Hero";
    // Check answers true when key and ID differ, so true means a mismatch. Letter case counts:
    // hero is not Hero.
    EXPECT_FALSE(Units::Check({"Hero", record}));
    EXPECT_TRUE(Units::Check({"hero", record}));
}

TEST_F(JsonAssetTest, LinkResolvesOnlyInALoadedTable) {
    UseFixtureRoot("good");
    JsonAsset<UnitData>::Link link{"Hero"};
    EXPECT_FALSE(link.Value());
    EXPECT_FALSE(Units::Dic) << "resolving a link must not load the table";
    Units::Load(true);
    // The link was made before the load and resolves now, so the lookup happens when Value is
    // called and not when the link is built.
    EXPECT_EQ(link.Value(), Units::Get("Hero"));
    EXPECT_FALSE((JsonAsset<UnitData>::Link{""}.Value()));
    EXPECT_FALSE((JsonAsset<UnitData>::Link{std::nullopt}.Value()));
    EXPECT_FALSE((JsonAsset<UnitData>::Link{"Nobody"}.Value()));
}

TEST_F(JsonAssetTest, RecordsLinkingEachOtherAreWrittenWithoutRecursion) {
    // A and B exclude each other and B also requires itself, so writing linked records in full
    // would never end. The Value member in the text is ignored on reading.
    JsonAsset<Upgrade>::LoadFromText(R"({
        "A": {"ID": "A", "Conflicts": [{"ID": "B"}]},
        "B": {"ID": "B", "Conflicts": [{"ID": "A", "Value": {"ignored": true}}], "Conditions": [{"ID": "B"}]}
    })",
                                     true);
    auto b = JsonAsset<Upgrade>::Get("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Conflicts[0].Value(), JsonAsset<Upgrade>::Get("A"));
    auto written = JsonTree::parse(Json::GetJson(*b));
    EXPECT_EQ(written["Conflicts"].dump(), R"([{"ID":"A"}])");
    EXPECT_EQ(written["Conditions"].dump(), R"([{"ID":"B"}])");
}

} // namespace
