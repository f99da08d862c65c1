#include <map>
#include <set>
#include <string>
#include <vector>

#include "Depth2DStart.h"
#include "game/battle/BattleFixture.h"

using namespace platform;

// What lies on the ground of the shipped battle takes its fixed draw order when it starts, the
// grass under the rails, the rails under the share zone's mark, and shadows over those.
TEST_F(BattleTest, WhatLiesOnTheGroundTakesItsFixedOrderAtStart) {
    frames(1);
    const std::map<std::string, int> expected{
        {"Tile", -30000}, {"Rail", -25000}, {"ZoneMark", -24000}, {"Shadow", -20000}};
    std::map<std::string, std::set<int>> found;
    std::vector<Depth2DStart*> fixed;
    for (const auto& root : engine->activeScene()->roots) root->getComponentsInChildren(fixed, true);
    for (Depth2DStart* start : fixed)
        found[start->object().name()].insert(start->getComponent<SpriteRenderer>()->drawOrder);
    ASSERT_EQ(found.size(), expected.size());
    for (const auto& [name, order] : expected) EXPECT_EQ(found[name], std::set<int>{order}) << name;
}
