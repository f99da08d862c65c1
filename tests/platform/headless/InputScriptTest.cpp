/*
 * Checks the parser that turns a text script into a list of timed input events. One line may give
 * several events: a stick command becomes pointer events around the stick point, and a tap becomes
 * a press and a later release. The parser therefore orders events by time, although the lines
 * themselves must already be in order. Refused scripts give a false result and a message that
 * names the line.
 */
#include <gtest/gtest.h>

#include "platform/headless/InputScript.h"

using namespace platform;

TEST(InputScript, ParsesCommandsInTimeOrder) {
    std::string error;
    auto s = InputScript::parse("# circles\n"
                                "stickpoint 300 400\n"
                                "0.5 stick 1 0\n"
                                "1.0 stick 0 0\n"
                                "1.5 key down Space\n"
                                "2 tap 1\n"
                                "2.01 key down 2\n"
                                "3 pointer down 2 540 960\n"
                                "3.1 pointer move 2 600 960\n"
                                "3.2 pointer up 2\n",
                                error);
    ASSERT_TRUE(s) << error;
    // Ten events from nine timed lines: the first stick line gives two and the tap gives two,
    // while the line that centres the stick gives one. The comment and the stickpoint line give
    // none.
    ASSERT_EQ(s->events.size(), 10u);
    EXPECT_EQ(s->events[0].event.type, InputEvent::Type::PointerDown); // the stick's thumb at 0.5 s
    EXPECT_EQ(s->events[0].event.screen, Vec2(300, 400));
    EXPECT_EQ(s->events[1].event.type, InputEvent::Type::PointerMove);
    // A full push to the right drags the thumb 150 from the stick point: 300 + 150 * 1 = 450.
    EXPECT_EQ(s->events[1].event.screen, Vec2(450, 400));
    // Stick 0 0 lifts the thumb rather than dragging it back to the centre.
    EXPECT_EQ(s->events[2].event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(s->events[3].event.key, Key::Space);
    EXPECT_EQ(s->events[4].event.key, Key::Digit1);
    EXPECT_EQ(s->events[5].event.key, Key::Digit2);
    EXPECT_EQ(s->events[6].event.type, InputEvent::Type::KeyUp); // the tap's release, after the later line
    EXPECT_EQ(s->events[6].event.key, Key::Digit1);
    // The tap at 2 releases 0.05 s later, which puts its release behind the key press at 2.01.
    EXPECT_DOUBLE_EQ(s->events[6].time, 2.05);
}

TEST(InputScript, ReportsTheLineOfABadCommand) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 jump", "line 1: unknown command 'jump'"},
        {"\n\nsoon key down A", "line 3: expected a time in seconds, found 'soon'"},
        {"1 key down Banana", "line 1: unknown key 'Banana'"},
        {"1 key sideways A", "line 1: key needs down or up, found 'sideways'"},
        {"-1 tap A", "line 1: the time must be 0 or more"},
        {"1 pointer down 1 5", "line 1: pointer down needs <x> <y>"},
        {"1 pointer down 99 5 5", "line 1: pointer ids run from 0 to 31"},
        {"1 stick 1", "line 1: stick needs <dx> <dy>"},
        {"1 tap A extra", "line 1: unexpected 'extra'"},
        {"1", "line 1: a command must follow the time"},
        {"stickpoint 1", "line 1: stickpoint needs <x> <y>"},
        {"stickpoint 1 2 3", "line 1: unexpected '3'"},
        {"1 key down", "line 1: key needs down|up <Key>"},
        {"1 tap", "line 1: tap needs <Key>"},
        {"1 pointer down", "line 1: pointer needs down|move|up <id>"},
        {"1 pointer hover 1 5 5", "line 1: pointer needs down, move or up, found 'hover'"},
        {"2 tap A\n# a note\n1.5 tap B",
         "line 3: the time 1.5 comes before the time of line 1; the lines must be in time order"},
        {"stickpoint 1 1\n0.5 tap A\nstickpoint 2 2\n0.25 stick 1 0",
         "line 4: the time 0.25 comes before the time of line 2; the lines must be in time order"},
        // What the script holds is echoed with its unprintable bytes spelt out.
        {"1 \x1B]0;owned\x07", "line 1: unknown command '\\x1B]0;owned\\x07'"},
        {"1 key down \xC3\xA9", "line 1: unknown key '\\xC3\\xA9'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// Equal times must not be reshuffled by the ordering, or A could be released before it is pressed.
// The carriage returns at the line ends must not become part of the key names either.
TEST(InputScript, LinesAtTheSameTimeKeepTheirOrderAndAByteOrderMarkIsSkipped) {
    std::string error;
    auto s = InputScript::parse("\xEF\xBB\xBF"
                                "1 key down A\r\n1 key up A\r\n1 key down B\r\n",
                                error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->events.size(), 3u);
    EXPECT_EQ(s->events[0].event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(s->events[1].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(s->events[2].event.key, Key::B);
}

// Squaring 3e38 overflows a float, so a length taken the plain way would be infinite and the
// direction would shrink to nothing.
TEST(InputScript, AStickDragTooLongToSquareStillSteersThatWay) {
    std::string error;
    auto s = InputScript::parse("0 stick 3e38 3e38\n1 stick -3e38 0\n", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->events.size(), 3u) << "down and drag, then a second drag: no release";
    // The diagonal is cut to a length of 150, so each axis gets 150 / sqrt(2) = 106.066, counted
    // from 280, 380, the stick point used when the script sets none.
    EXPECT_EQ(s->events[1].event.screen, Vec2(280 + 106.066f, 380 + 106.066f));
    EXPECT_EQ(s->events[2].event.type, InputEvent::Type::PointerMove);
    // The thumb is already down, so the second command only moves it: 280 - 150 = 130.
    EXPECT_EQ(s->events[2].event.screen, Vec2(130, 380));
}

TEST(InputScript, PointerUpWithoutAPositionLiftsWhereThePointerLastWas) {
    std::string error;
    auto script = InputScript::parse("0 pointer down 2 100 200\n0.1 pointer move 2 150 250\n0.2 pointer up 2\n"
                                     "0.3 pointer down 3 10 20\n0.4 pointer up 3 40 50\n",
                                     error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), 5u);
    EXPECT_EQ(script->events[2].event.type, InputEvent::Type::PointerUp);
    // The lift takes the place of the last move, not that of the press at 100, 200.
    EXPECT_EQ(script->events[2].event.screen, (Vec2{150, 250}));
    // A position written on the up line wins over the pointer's last one.
    EXPECT_EQ(script->events[4].event.screen, (Vec2{40, 50}));
}

// A lone x is an error rather than being dropped or paired with an old y. A word that is no number
// is reported as unexpected instead, so the two mistakes give different messages.
TEST(InputScript, PointerUpWithHalfAPositionIsRefused) {
    std::string error;
    EXPECT_FALSE(InputScript::parse("0 pointer down 1 5 5\n1 pointer up 1 7\n", error));
    EXPECT_EQ(error, "line 2: pointer up takes <x> <y> or nothing");
    EXPECT_FALSE(InputScript::parse("1 pointer up 1 left\n", error));
    EXPECT_EQ(error, "line 1: unexpected 'left'");
}
