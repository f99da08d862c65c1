/*
 * Adds instances of three singleton kinds and checks which one stays registered. The two component
 * kinds register as they are added to an object, and a duplicate is seen to be gone only after the
 * next frame, so the tests look at the state both before and after frames(1). The plain kind needs
 * no engine and hands out a reference to one object.
 */
#include "Utilities/Singleton.h"
#include "Utilities/SingletonBehaviour.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct Persistent : Singleton<Persistent> {
    int awakes = 0;
    int state = 0;
    void OnAwake() override { ++awakes; }
};
struct OtherPersistent : Singleton<OtherPersistent> {};
struct Scoped : SingletonBehaviour<Scoped> {
    // Static, so it keeps its count from one test to the next; the test that reads it sets it to 0
    // first.
    static inline int creationWork = 0;
    void RegisterInstance() override {
        SingletonBehaviour<Scoped>::RegisterInstance();
        ++creationWork; // runs for a duplicate too
    }
};
struct Plain : SingletonNoMB<Plain> {
    int value = 0;
};
} // namespace

TEST_F(EngineTest, PersistentSingletonKeepsTheFirstInstanceAndADuplicateRemovesItsWholeObject) {
    auto& first = make("first");
    auto* a = first.addComponent<Persistent>();
    a->state = 42;
    auto& second = make("second");
    second.addComponent<OtherPersistent>();
    // A Ref reads false once its object is destroyed, so it can be tested after the frame, when
    // second and b must no longer be used.
    Ref<SceneObject> secondObject(&second);
    auto* b = second.addComponent<Persistent>();
    EXPECT_EQ(Persistent::GetInstance(), a);
    EXPECT_EQ(a->awakes, 1);
    EXPECT_EQ(b->awakes, 0);
    frames(1);
    EXPECT_FALSE(secondObject); // the duplicate's object went, with its other components
    EXPECT_EQ(first.scene(), &engine->persistentScene());
    EXPECT_EQ(Persistent::GetInstance()->state, 42);
    EXPECT_EQ(OtherPersistent::GetInstance(), nullptr);
}

// Unlike the persistent kind, only the duplicate component goes: its object two survives and can
// still be asked for components.
TEST_F(EngineTest, SceneSingletonDuplicateRemovesOnlyItselfAndTheHandleEmptiesWithItsObject) {
    Scoped::creationWork = 0;
    auto& one = make("one");
    auto* a = one.addComponent<Scoped>();
    auto& two = make("two");
    two.addComponent<Scoped>();
    EXPECT_EQ(Scoped::Singleton(), a);
    EXPECT_EQ(Scoped::creationWork, 2);
    frames(1);
    EXPECT_EQ(two.getComponent<Scoped>(), nullptr);
    EXPECT_NE(one.scene(), &engine->persistentScene());
    engine->destroy(one);
    frames(1);
    EXPECT_EQ(Scoped::Singleton(), nullptr);
    auto* c = make("three").addComponent<Scoped>(); // the next scene's instance registers
    EXPECT_EQ(Scoped::Singleton(), c);
}

TEST(SingletonNoMB, IsMadeOnFirstUseAndAlwaysTheSame) {
    Plain::GetInstance().value = 7;
    EXPECT_EQ(&Plain::GetInstance(), &Plain::GetInstance());
    EXPECT_EQ(Plain::GetInstance().value, 7);
}
