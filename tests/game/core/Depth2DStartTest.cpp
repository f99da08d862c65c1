/*
 * Checks that a component hands its order to one renderer when it starts, and only then. The table
 * varies which renderers the object has and which of them the component was given; a sentinel put
 * in each renderer beforehand shows which one was written. A given renderer wins over a lookup,
 * and a sprite wins over a mesh.
 */
#include <ostream>

#include "Depth2DStart.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr int kUnset = -12345;
constexpr int kOrder = 7;

struct StartCase {
    const char* name;
    bool sprite, mesh;           // renderers on the object
    bool spriteGiven, meshGiven; // renderers given to the component
    // A value for a renderer the object lacks is not checked, so the zeros in the table mean
    // nothing.
    int spriteOrder, meshOrder;  // after start
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class Depth2DStartTest : public EngineTest {};
class Depth2DStartRenderersTest : public Depth2DStartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Depth2DStartRenderersTest, TheOrderGoesToOneRendererTheSpriteFirstLookedUpWhenNoneIsGiven) {
    const StartCase& c = GetParam();
    SceneObject& o = make("prop");
    SpriteRenderer* sprite = c.sprite ? o.addComponent<SpriteRenderer>() : nullptr;
    MeshRenderer* mesh = c.mesh ? o.addComponent<MeshRenderer>() : nullptr;
    if (sprite) sprite->drawOrder = kUnset;
    if (mesh) mesh->drawOrder = kUnset;
    auto* start = o.addComponent<Depth2DStart>();
    if (c.spriteGiven) start->spriteRenderer = sprite;
    if (c.meshGiven) start->meshRenderer = mesh;
    // Everything is assigned before the first frame, because that is when the component starts and
    // uses it.
    start->order = kOrder;
    LogCapture log;
    frames(1);
    if (sprite) {
        EXPECT_EQ(sprite->drawOrder, c.spriteOrder);
    }
    if (mesh) {
        EXPECT_EQ(mesh->drawOrder, c.meshOrder);
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, Depth2DStartRenderersTest,
    ::testing::Values(StartCase{"BothGivenOnlyTheSprite", true, true, true, true, kOrder, kUnset},
                      StartCase{"TheMeshGivenAlone", true, true, false, true, kUnset, kOrder},
                      StartCase{"NoneGivenTheObjectsSprite", true, true, false, false, kOrder, kUnset},
                      StartCase{"NoneGivenTheObjectsMeshWithoutASprite", false, true, false, false, 0, kOrder},
                      StartCase{"NoRendererAtAll", false, false, false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Depth2DStartTest, TheOrderIsSetOnceAndAChangeAfterStartIsKept) {
    SceneObject& o = make("prop");
    auto* sprite = o.addComponent<SpriteRenderer>();
    o.addComponent<Depth2DStart>()->order = kOrder;
    frames(1);
    EXPECT_EQ(sprite->drawOrder, kOrder);
    sprite->drawOrder = 3;
    // A component that wrote its order every frame would bring back 7 here.
    frames(2);
    EXPECT_EQ(sprite->drawOrder, 3);
}
