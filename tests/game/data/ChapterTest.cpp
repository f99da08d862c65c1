/*
 * Loads chapters from JSON text and checks how a change of level turns their formulas into spawn
 * weights, an interval and a count. Results are cached per level: a request for a new level
 * evaluates the formulas, a request for the current one returns what is there. Later tests cover
 * the values shown in the editor and the lookup of a chapter through the loaded table. Names set
 * by one formula stay visible to later ones, which the caching test uses to change a result from
 * outside.
 */
#include <string>

#include <gtest/gtest.h>

#include "DataEditors/Chapter.h"
#include "DataEditors/Core/FormulaEvaluator.h"
#include "TableTestSupport.h"
#include "platform/core/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

Chapter chapterFrom(const char* json) {
    auto chapter = Json::Get<Chapter>(json);
    chapter.Level = 0; // as the enemy registry leaves it, so the first request builds the results
    return chapter;
}

// An id that is not in the list gives 0, so a test that must tell "left out" from "weight 0"
// checks the list size as well.
float weightOf(const Weight<std::string>& weight, const std::string& id) {
    for (const auto& item : weight.List)
        if (item.Value == id) return item.Weight;
    return 0;
}

TEST(Chapter, LevelChangeEvaluatesWeightsIntervalAndCount) {
    auto chapter = chapterFrom(R"js({"ID": "C", "SpawnTime": "Max(0.8, 2.5 - lv * 0.2)", "SpawnCount": "2 + lv",
        "Units": [{"Unit": {"ID": "PigMan"}, "FuncValue": "10"}, {"Unit": {"ID": "Tree"}, "FuncValue": "lv * 2"}]})js");
    // At level 3 the interval is Max(0.8, 2.5 - 0.6) = 1.9, the count 2 + 3 = 5 and the weight of
    // Tree 3 * 2 = 6.
    const auto& weight = chapter.GetWeight(3);
    EXPECT_EQ(chapter.Level, 3);
    EXPECT_FLOAT_EQ(weightOf(weight, "PigMan"), 10);
    EXPECT_FLOAT_EQ(weightOf(weight, "Tree"), 6);
    EXPECT_FLOAT_EQ(chapter.SpawnTimeValue, 1.9f);
    EXPECT_FLOAT_EQ(chapter.SpawnCountValue, 5);
}

TEST(Chapter, SameLevelChangesNothingEvenWhenFormulasWouldNow) {
    auto chapter = chapterFrom(R"js({"ID": "C", "SpawnTime": "tick", "SpawnCount": "1",
        "Units": [{"Unit": {"ID": "A"}, "FuncValue": "tick"}]})js");
    // Sets a global that both formulas read. The second TrySetLevel(1) comes after it has become
    // 9, so a repeated evaluation would show up as 9 instead of 2.
    FormulaEvaluator::Parse("tick = 2");
    chapter.TrySetLevel(1);
    FormulaEvaluator::Parse("tick = 9");
    chapter.TrySetLevel(1);
    EXPECT_FLOAT_EQ(chapter.SpawnTimeValue, 2);
    EXPECT_FLOAT_EQ(weightOf(chapter.GetWeight(1), "A"), 2);
}

TEST(Chapter, UnitIsLeftOutAtLevelsWhereItsWeightIsNotPositive) {
    auto chapter = chapterFrom(R"js({"ID": "C", "SpawnTime": "1", "SpawnCount": "1",
        "Units": [{"Unit": {"ID": "Late"}, "FuncValue": "lv - 2"}, {"Unit": {"ID": "Always"}, "FuncValue": "1"}]})js");
    // lv - 2 gives -1 at level 1 and 0 at level 2, so a weight of exactly zero is left out just as
    // a negative one is; level 3 gives 1 and brings the unit in.
    for (int level : {1, 2}) {
        const auto& weight = chapter.GetWeight(level);
        ASSERT_EQ(weight.List.size(), 1u) << level;
        EXPECT_EQ(weight.List[0].Value, "Always");
    }
    EXPECT_FLOAT_EQ(weightOf(chapter.GetWeight(3), "Late"), 1);
}

// The two entries merge into one list item of weight 2 + 3 = 5, instead of two items with the same
// id.
TEST(Chapter, EntriesLinkingOneUnitAddTheirWeights) {
    auto chapter = chapterFrom(R"js({"ID": "C", "SpawnTime": "1", "SpawnCount": "1",
        "Units": [{"Unit": {"ID": "A"}, "FuncValue": "2"}, {"Unit": {"ID": "A"}, "FuncValue": "3"}]})js");
    const auto& weight = chapter.GetWeight(1);
    ASSERT_EQ(weight.List.size(), 1u);
    EXPECT_FLOAT_EQ(weight.Total, 5);
}

// Both log lines belong to Bad: the exception, then a message naming the unit. The empty formula
// is left out without a line, and its value reads -1, the mark of an unusable formula.
TEST(Chapter, FailingWeightLogsTwiceAndLeavesOnlyThatUnitOut) {
    auto chapter = chapterFrom(R"js({"ID": "C", "SpawnTime": "1", "SpawnCount": "1",
        "Units": [{"Unit": {"ID": "Bad"}, "FuncValue": "nope("}, {"Unit": {"ID": "Empty"}, "FuncValue": ""},
                  {"Unit": {"ID": "Good"}, "FuncValue": "4"}]})js");
    LogCapture log;
    const auto& weight = chapter.GetWeight(1);
    ASSERT_EQ(weight.List.size(), 1u);
    EXPECT_EQ(weight.List[0].Value, "Good");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Exception);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Message);
    EXPECT_NE(log.lines()[1].text.find("Bad"), std::string::npos);
    EXPECT_FLOAT_EQ(chapter.Units[1].GetValue(1), -1);
}

// The new level is stored and the weights are built before the interval formula throws. So level 2
// has its own weight for A (2) but keeps the interval 2.5 and the count 1 + 1 = 2 of level 1. A
// second TrySetLevel(2) finds the level unchanged and evaluates nothing, which is why it neither
// throws nor logs again.
TEST(Chapter, FailingSpawnFormulaKeepsTheLastValuesForTheRestOfTheLevel) {
    auto chapter = chapterFrom(R"js({"ID": "C", "SpawnTime": "lv < 2 ? 2.5 : broken", "SpawnCount": "lv + 1",
        "Units": [{"Unit": {"ID": "A"}, "FuncValue": "lv"}]})js");
    chapter.TrySetLevel(1);
    LogCapture log;
    EXPECT_THROW(chapter.TrySetLevel(2), FormulaError);
    EXPECT_EQ(chapter.Level, 2);
    EXPECT_FLOAT_EQ(chapter.SpawnTimeValue, 2.5f);
    EXPECT_FLOAT_EQ(chapter.SpawnCountValue, 2);
    EXPECT_FLOAT_EQ(weightOf(chapter.GetWeight(2), "A"), 2);
    EXPECT_NO_THROW(chapter.TrySetLevel(2));
    EXPECT_EQ(log.count(LogLevel::Exception), 1u);
}

// Built without chapterFrom, so Level is not put to 0 and the request for level 1 evaluates
// nothing. Drawing from the empty weight gives an empty string.
TEST(Chapter, WeightBeforeAnyLevelChangeIsEmpty) {
    auto chapter = Json::Get<Chapter>(R"js({"ID": "C", "Units": [{"Unit": {"ID": "A"}, "FuncValue": "1"}]})js");
    EXPECT_TRUE(chapter.GetWeight(1).List.empty());
    EXPECT_EQ(chapter.GetWeight(1).GetRandom(), "");
}

TEST(ChapterUnitWeight, EditorViewShowsValueColourAndPercent) {
    Chapter::UnitWeight entry;
    entry.value_ = 3.5f;
    EXPECT_EQ(entry.Value(), "3.50");
    EXPECT_FALSE(entry.ValueError());
    EXPECT_EQ(entry.ValueColor(), (platform::Color{1, 1, 1, 1}));
    entry.value_ = 5;
    entry.max = 20;
    // 5 of 20 is 25 percent; a max of 0 gives -1 instead of a division by zero.
    EXPECT_FLOAT_EQ(entry.Percent(), 25);
    entry.max = 0;
    EXPECT_FLOAT_EQ(entry.Percent(), -1);
    entry.value_ = -1;
    EXPECT_EQ(entry.Value(), "公式错误");
    EXPECT_TRUE(entry.ValueError());
    EXPECT_EQ(entry.ValueColor(), (platform::Color{1, 0, 0, 1}));
    entry.FuncValue = "lv * 4";
    entry.HandleValue(2);
    EXPECT_FLOAT_EQ(entry.value_, 8);
}

class ChapterTableTest : public TableTest {};

// The level comes from the chapter that ChapterID names in the table. Without a loaded table, or
// with an id it does not hold, the value becomes -1 and one message is logged.
TEST_F(ChapterTableTest, OnFuncChangeEvaluatesAtItsChaptersLevel) {
    UseFixtureRoot("good");
    Chapter::UnitWeight entry;
    entry.ChapterID = "Chapter_1";
    entry.FuncValue = "lv * 1.5";
    {
        LogCapture log;
        entry.OnFuncChange();
        EXPECT_FLOAT_EQ(entry.value_, -1) << "the table is not loaded yet";
        EXPECT_EQ(log.count(LogLevel::Message), 1u);
    }
    JsonAsset<Chapter>::Load(true);
    // Get reaches the table's own entry, so the level written here is the one OnFuncChange reads:
    // 4 * 1.5 = 6.
    JsonAsset<Chapter>::Get("Chapter_1")->Level = 4;
    entry.OnFuncChange();
    EXPECT_FLOAT_EQ(entry.value_, 6);
    ASSERT_TRUE(entry.Data());
    EXPECT_EQ(entry.Data()->Name, "Test chapter");

    entry.ChapterID = "Chapter_9";
    LogCapture log;
    entry.OnFuncChange();
    EXPECT_FLOAT_EQ(entry.value_, -1);
    EXPECT_EQ(log.count(LogLevel::Message), 1u);
}

} // namespace
