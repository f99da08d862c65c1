/*
 * Feeds hand-built SDL events to SdlInput and checks the InputEvents that come out: keys, mouse,
 * fingers, focus loss and quit. Small builders fill in an SDL_Event, and the fixture's feed() runs
 * a batch of them through one SdlInput, which remembers what is held from one batch to the next.
 * Positions go in as window points or fractions of the window, and come out as pixels from the
 * bottom left of the view's area.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlInput.h"

using namespace platform;
using Type = InputEvent::Type;

namespace {
// A 200 x 400 window of points drawn at twice the density: 400 x 800 pixels, all of it the area.
const InputView kView{{0, 0, 400, 800}, {400, 800}, {200, 400}};

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from the top left, not as points, so x and
// y run from 0 to 1 here.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
} // namespace

class SdlInputTest : public ::testing::Test {
protected:
    // Returns only what this batch produced, while the held keys and pointers stay in input for
    // the next call. A test can therefore press in one feed() and look at the releases in another.
    std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events, const InputView& view = kView) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events) input.translate(e, view, out);
        return out;
    }
    SdlInput input;
};

TEST_F(SdlInputTest, MapsKeysBySymbol) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // Several symbols may share one key, as Return and the keypad's Enter do. F5 has no key of its
    // own and gives Key::Unknown.
    for (Case c :
         {Case{SDLK_SPACE, Key::Space}, Case{SDLK_1, Key::Digit1}, Case{SDLK_KP_2, Key::Digit2}, Case{SDLK_a, Key::A},
          Case{SDLK_z, Key::Z}, Case{SDLK_w, Key::W}, Case{SDLK_UP, Key::Up}, Case{SDLK_RIGHT, Key::Right},
          Case{SDLK_RETURN, Key::Enter}, Case{SDLK_KP_ENTER, Key::Enter}, Case{SDLK_ESCAPE, Key::Escape},
          Case{SDLK_AC_BACK, Key::Escape}, Case{SDLK_LSHIFT, Key::LeftShift}, Case{SDLK_F5, Key::Unknown}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        EXPECT_EQ(SdlInput::keyFor(c.sym), c.key);
    }
}

TEST_F(SdlInputTest, ReportsKeyChangesOnceAndDropsRepeats) {
    // Five events give two: the repeat is dropped, the second key up finds Space no longer held,
    // and F5 maps to no known key.
    auto events =
        feed({keyEvent(SDL_KEYDOWN, SDLK_SPACE), keyEvent(SDL_KEYDOWN, SDLK_SPACE, true),
              keyEvent(SDL_KEYUP, SDLK_SPACE), keyEvent(SDL_KEYUP, SDLK_SPACE), keyEvent(SDL_KEYDOWN, SDLK_F5)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::KeyDown);
    EXPECT_EQ(events[0].key, Key::Space);
    EXPECT_EQ(events[1].type, Type::KeyUp);
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsPointerZeroFromTheBottomLeft) {
    auto events = feed({mouseMove(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 50, 100), mouseMove(60, 300),
                        mouseButton(SDL_MOUSEBUTTONUP, 60, 300), mouseMove(70, 70),
                        mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT)});
    ASSERT_EQ(events.size(), 3u) << "moves count only while the button is held";
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[0].pointer, 0);
    // Twice (50, 100) is pixel (100, 200), and 800 - 200 = 600 from the bottom.
    EXPECT_EQ(events[0].screen, Vec2(100, 600)); // window points to pixels, y from the bottom
    EXPECT_EQ(events[1].type, Type::PointerMove);
    EXPECT_EQ(events[1].screen, Vec2(120, 200));
    EXPECT_EQ(events[2].type, Type::PointerUp);
    EXPECT_EQ(events[2].screen, Vec2(120, 200));
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreePointerFromOne) {
    // Finger 77 takes pointer 1 and finger 12 takes 2. Lifting 77 frees 1 for finger 5, and the
    // motion of finger 99 has no pointer to move.
    auto events = feed({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 12, 0.25f, 0.75f),
                        finger(SDL_FINGERMOTION, 12, 0.5f, 1.0f), finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
                        finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f)});
    ASSERT_EQ(events.size(), 5u) << "a finger never pressed is ignored";
    EXPECT_EQ(events[0].pointer, 1);
    EXPECT_EQ(events[0].screen, Vec2(200, 400));
    EXPECT_EQ(events[1].pointer, 2);
    EXPECT_EQ(events[1].screen, Vec2(100, 200));
    EXPECT_EQ(events[2].type, Type::PointerMove);
    EXPECT_EQ(events[2].pointer, 2);
    EXPECT_EQ(events[2].screen, Vec2(200, 0));
    EXPECT_EQ(events[3].type, Type::PointerUp);
    EXPECT_EQ(events[3].pointer, 1);
    EXPECT_EQ(events[4].type, Type::PointerDown);
    EXPECT_EQ(events[4].pointer, 1) << "the freed pointer is reused";
}

TEST_F(SdlInputTest, IgnoresTheMouseCopiesOfTouches) {
    // SDL can send a mouse event for a touch as well, marked SDL_TOUCH_MOUSEID. Following both
    // would report one touch as two pointers.
    auto events = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                        mouseMove(60, 60, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(events.empty());
}

TEST_F(SdlInputTest, PressesOnTheLetterboxAreIgnoredButAHeldPointerIsFollowed) {
    // A 400 x 800 area in the middle of a 600 x 800 window: bars of 100 pixels on each side.
    InputView boxed{{100, 0, 400, 800}, {600, 800}, {600, 800}};
    // The first press lands in the left bar, so its release has nothing to end and gives no event
    // either. The second starts inside the area and is then followed out over the bar.
    auto events =
        feed({mouseButton(SDL_MOUSEBUTTONDOWN, 50, 400), mouseButton(SDL_MOUSEBUTTONUP, 50, 400),
              mouseButton(SDL_MOUSEBUTTONDOWN, 150, 400), mouseMove(20, 400), mouseButton(SDL_MOUSEBUTTONUP, 20, 400)},
             boxed);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].screen, Vec2(50, 400));
    // x counts from the area's left edge and is not clamped: 20 - 100 = -80.
    EXPECT_EQ(events[1].screen, Vec2(-80, 400));
    EXPECT_EQ(events[2].type, Type::PointerUp);
}

TEST_F(SdlInputTest, LosingFocusReleasesWhatIsHeld) {
    feed({keyEvent(SDL_KEYDOWN, SDLK_SPACE), keyEvent(SDL_KEYDOWN, SDLK_2), mouseButton(SDL_MOUSEBUTTONDOWN, 50, 100),
          finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    auto events = feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, Type::KeyUp);
    EXPECT_EQ(events[0].key, Key::Space);
    EXPECT_EQ(events[1].key, Key::Digit2);
    EXPECT_EQ(events[2].type, Type::PointerUp);
    EXPECT_EQ(events[2].pointer, 0);
    // The focus event carries no position, so the release repeats the last one known for the
    // pointer.
    EXPECT_EQ(events[2].screen, Vec2(100, 600));
    EXPECT_EQ(events[3].pointer, 1);
    // Nothing is left to release, and the real releases that follow are not repeated.
    EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), keyEvent(SDL_KEYUP, SDLK_SPACE),
                      mouseButton(SDL_MOUSEBUTTONUP, 50, 100)})
                    .empty());
}

TEST_F(SdlInputTest, WindowCloseIsQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto events = feed({quit});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Quit);
}
