// Under AddressSanitizer the physics world's memory is watched block by block: a body switched
// off gives its blocks back to the C heap, where reading them is reported.
#include "PhysicsFixture.h"
#include "platform/core/SanitizedMemory.h"
#include "platform/physics/SimulatedBody.h"

#ifdef SHARDLINE_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

using namespace platform;

namespace {
SimulatedBody* simulatedBodyOf(b2World& world, const SceneObject& object) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (&SimulatedBody::of(*b).object() == &object) return &SimulatedBody::of(*b);
    return nullptr;
}

bool freed(const void* block) {
#ifdef SHARDLINE_ADDRESS_SANITIZER
    return __asan_address_is_poisoned(block) != 0;
#else
    (void)block;
    return false;
#endif
}
} // namespace

TEST_F(PhysicsTest, ARetiredBodysBlocksAreFreedWhereTheSanitizerSeesThem) {
    if (!kAddressSanitizer) GTEST_SKIP() << "only the AddressSanitizer build watches freed memory";
    SceneObject& o = object("ball", {0, 0});
    body(o, BodyType2D::Dynamic);
    circle(o, 0.5f);
    box(o, {1, 1});
    steps(1);
    SimulatedBody* sim = simulatedBodyOf(world().box2d(), o);
    ASSERT_NE(sim, nullptr);
    const void* colliderList = sim->colliders().data();
    ASSERT_FALSE(freed(sim));
    o.setActive(false);
    EXPECT_TRUE(freed(sim));
    EXPECT_TRUE(freed(colliderList));
}
