#include <gtest/gtest.h>

#include "platform/headless/InputScript.h"

using namespace platform;

TEST(InputScriptTest, PointerUpWithoutAPositionLiftsWhereThePointerLastWas) {
    std::string error;
    auto script = InputScript::parse("0 pointer down 2 100 200\n0.1 pointer move 2 150 250\n0.2 pointer up 2\n"
                                     "0.3 pointer down 3 10 20\n0.4 pointer up 3 40 50\n",
                                     error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), 5u);
    EXPECT_EQ(script->events[2].event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(script->events[2].event.screen, (Vec2{150, 250}));
    EXPECT_EQ(script->events[4].event.screen, (Vec2{40, 50}));
}

TEST(InputScriptTest, PointerUpWithHalfAPositionIsRefused) {
    std::string error;
    EXPECT_FALSE(InputScript::parse("0 pointer down 1 5 5\n1 pointer up 1 7\n", error));
    EXPECT_EQ(error, "line 2: pointer up takes <x> <y> or nothing");
    EXPECT_FALSE(InputScript::parse("1 pointer up 1 left\n", error));
    EXPECT_EQ(error, "line 1: unexpected 'left'");
}
