/*
 * Checks that callbacks and handles go dead with the engine object they are tied to, and when two
 * callbacks count as equal. Listeners made by the fixture write into one shared list, and each
 * route leaves a different mark on the number, so the list shows which callbacks ran.
 */
#include <stdexcept>
#include <vector>

#include "platform/core/Callback.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Has no tie to Component, so a Hearing pointer alone does not tell whether an engine object is
// behind it.
struct Hearing {
    virtual ~Hearing() = default;
    virtual void hear(int value) = 0;
};

struct Base : Component {
    std::vector<int>* heard = nullptr;
    // Needs the list set first, which ear() does right after adding the component.
    void note(int v) { heard->push_back(v); }
};

// A listening component: a method of its own, one of its base, and an interface.
struct Ear : Base, Hearing {
    void noteTwice(int v) { heard->insert(heard->end(), {v, v}); }
    void hear(int v) override { note(-v); }
};

struct NotAnEngineThing : Hearing {
    void hear(int) override {}
};
} // namespace

class CallbackTest : public EngineTest {
protected:
    std::vector<int> heard;
    Ear& ear(const char* name = "ear") {
        Ear* e = make(name).addComponent<Ear>();
        e->heard = &heard;
        return *e;
    }
    // Takes the whole object, not just the component, and runs a frame afterwards. The reference
    // passed in must not be used again.
    void destroy(Component& c) {
        engine->destroy(c.object());
        frames(1);
    }
};

TEST_F(CallbackTest, ACallbackDoesNothingOnceItsThingIsDestroyed) {
    Ear& e = ear();
    Ear& owner = ear("owner");
    const std::vector<Callback<int>> callbacks = {
        {&e, &Ear::noteTwice},                           // a method of the target
        {&e, &Base::note},                               // a method of its base
        {static_cast<Hearing*>(&e), &Hearing::hear},     // a method of an interface it implements
        {e, [this](int v) { heard.push_back(v * 10); }}, // a callable tied to it
    };
    const Callback<int> ownedElsewhere{owner, [this](int v) { heard.push_back(v * 100); }};
    for (const auto& c : callbacks) EXPECT_TRUE(c(1));
    // In order: noteTwice gives 1, 1, note gives 1, hear negates to -1, and the callable
    // multiplies to 10.
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 1, -1, 10}));
    destroy(e);
    heard.clear();
    for (const auto& c : callbacks) {
        EXPECT_FALSE(c);
        EXPECT_FALSE(c(2));
    }
    // The lambda does not use its owner, yet the owner's life decides: this one still runs and
    // adds 2 * 100.
    EXPECT_TRUE(ownedElsewhere(2));
    EXPECT_EQ(heard, (std::vector<int>{200}));
    EXPECT_FALSE(Callback<int>()(3));
}

TEST_F(CallbackTest, MethodCallbacksEqualByTargetAndMethodCallablesOnlyTheirCopies) {
    Ear& a = ear("a");
    Ear& b = ear("b");
    EXPECT_EQ((Callback<int>{&a, &Ear::noteTwice}), (Callback<int>{&a, &Ear::noteTwice}));
    EXPECT_FALSE((Callback<int>{&a, &Ear::noteTwice}) == (Callback<int>{&b, &Ear::noteTwice}));
    EXPECT_FALSE((Callback<int>{&a, &Ear::noteTwice}) == (Callback<int>{&a, &Base::note}));
    auto lambda = [](int) {};
    Callback<int> callable{a, lambda};
    Callback<int> copy = callable;
    EXPECT_EQ(copy, callable);
    // Callables cannot be compared by content, so wrapping the same lambda a second time makes a
    // different callback.
    EXPECT_FALSE(callable == (Callback<int>{a, lambda}));
    EXPECT_EQ(Callback<int>(), Callback<int>(nullptr));
}

TEST_F(CallbackTest, AHandleNamesAnInterfaceAndEmptiesWithTheThingThatImplementsIt) {
    Ear& e = ear();
    Ref<Hearing> handle(static_cast<Hearing*>(&e));
    ASSERT_TRUE(handle);
    handle->hear(4);
    EXPECT_EQ(handle, Ref<Hearing>(static_cast<Hearing*>(&e)));
    destroy(e);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_THROW(handle->hear(5), MissingReferenceError);
    EXPECT_EQ(heard, (std::vector<int>{-4}));

    // Implements the interface but is no engine object, so its end could not be noticed; tying to
    // it is refused when the handle or callback is made.
    NotAnEngineThing plain;
    EXPECT_THROW(Ref<Hearing>{&plain}, std::logic_error);
    EXPECT_THROW((Callback<int>{static_cast<Hearing*>(&plain), &Hearing::hear}), std::logic_error);
}
