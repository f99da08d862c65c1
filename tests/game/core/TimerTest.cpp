#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataEditors/Core/Timer.h"
#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;

// Durations come from a clock that never goes back, whatever is done to the wall clock.
static_assert(Timer::Clock::is_steady);

// Start and end lines of nested timers: the same indent and colour for one timer's two lines,
// two spaces and one colour further for each level in.
TEST(TimerTest, NestedTimersLogTheirLinesIndentedAndColouredByDepth) {
    LogCapture log;
    {
        Timer a("A");
        { Timer b("B"); }
    }
    std::vector<std::string> lines = log.texts(LogLevel::Message);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[<color=#00FFFF>A</color>] Start");
    EXPECT_EQ(lines[1], "  [<color=#23DCB9>B</color>] Start");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(  \[<color=#23DCB9>B</color>\] End  :\d+\.\d{3}ms)")))
        << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(\[<color=#00FFFF>A</color>\] End  :\d+\.\d{3}ms)")))
        << lines[3];
    EXPECT_EQ(Timer::GetColor(), "#00FFFF"); // back at depth 0
}

// From depth 4 the formula leaves 0..255; each part is held there, so the text stays a colour.
TEST(TimerTest, EachDepthHasAColourAndDeepOnesStayValid) {
    const std::vector<std::string> expected = {"#00FFFF", "#23DCB9", "#46B973", "#69962D", "#8C7300",
                                               "#AF5000", "#D22D00", "#F50A00", "#FF0000", "#FF0000"};
    LogCapture log;
    std::vector<std::unique_ptr<Timer>> open;
    for (const std::string& colour : expected) {
        EXPECT_EQ(Timer::GetColor(), colour) << "depth " << open.size();
        open.push_back(std::make_unique<Timer>("T"));
    }
    while (!open.empty()) open.pop_back();
    EXPECT_EQ(Timer::GetColor(), "#00FFFF");
}
