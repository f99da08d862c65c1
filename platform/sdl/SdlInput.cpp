/*
 * Filters SDL events into engine input events, appended to the caller's list. Mouse and finger
 * positions are first brought to render-target pixels and then, through the view's area, to screen
 * coordinates; both kinds end in the same press, move and release steps. Those steps and the key
 * handler share the held state, which lets a move or release through only after a press that was
 * reported, so the receiver sees matched pairs. Losing the focus walks that same state to end
 * whatever is still held.
 */
#include "platform/sdl/SdlInput.h"

namespace platform {
namespace {
constexpr int kMousePointer = 0;

// SDL reports the mouse in window points, while the drawn area is measured in target pixels. With
// a target 1600 pixels wide in a window of 800 points the factor is 2, so x = 100 becomes 200. A
// window size of zero gives the factor 1 instead of a division by zero.
Vec2 mousePixels(int x, int y, const InputView& view) {
    float sx = view.windowPoints.x > 0 ? view.targetPixels.x / view.windowPoints.x : 1;
    float sy = view.windowPoints.y > 0 ? view.targetPixels.y / view.windowPoints.y : 1;
    return {x * sx, y * sy};
}
} // namespace

Key SdlInput::keyFor(SDL_Keycode symbol) {
    // Relies on Key listing its letters and digits in order and without gaps, as SDL's symbols do:
    // SDLK_c is 2 past SDLK_a and gives the key 2 past Key::A.
    if (symbol >= SDLK_a && symbol <= SDLK_z) return static_cast<Key>(int(Key::A) + (symbol - SDLK_a));
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return static_cast<Key>(int(Key::Digit0) + (symbol - SDLK_0));
    switch (symbol) {
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_KP_1: return Key::Digit1;
    case SDLK_KP_2: return Key::Digit2;
    case SDLK_KP_3: return Key::Digit3;
    case SDLK_KP_4: return Key::Digit4;
    case SDLK_KP_5: return Key::Digit5;
    case SDLK_KP_6: return Key::Digit6;
    case SDLK_KP_7: return Key::Digit7;
    case SDLK_KP_8: return Key::Digit8;
    case SDLK_KP_9: return Key::Digit9;
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    default: return Key::Unknown;
    }
}

void SdlInput::translate(const SDL_Event& event, const InputView& view, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_QUIT: out.push_back({InputEvent::Type::Quit}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key, out); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events of their own; their mouse copies are dropped.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Vec2 at = mousePixels(event.button.x, event.button.y, view);
        Vec2 screen = view.area.toScreen(at.x, at.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) press(kMousePointer, screen, view, out);
        else release(kMousePointer, screen, out);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Vec2 at = mousePixels(event.motion.x, event.motion.y, view);
        move(kMousePointer, view.area.toScreen(at.x, at.y), out);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event.tfinger, view, out); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll(out);
        break;
    default: break;
    }
}

void SdlInput::key(const SDL_KeyboardEvent& e, std::vector<InputEvent>& out) {
    if (e.repeat) return;
    Key k = keyFor(e.keysym.sym);
    if (k == Key::Unknown) return;
    bool down = e.type == SDL_KEYDOWN;
    auto& held = held_[static_cast<size_t>(k)];
    // Drops a key-up whose key-down was not reported or whose release releaseAll has already sent.
    // Two symbols can share one key: with 5 and keypad 5 both held, the second down adds nothing
    // and the first up ends the hold.
    if (held == down) return;
    held = down;
    out.push_back({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, k});
}

void SdlInput::finger(const SDL_TouchFingerEvent& e, const InputView& view, std::vector<InputEvent>& out) {
    // SDL can make touch events out of the mouse; the mouse events already cover those.
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window, so they scale by the target size
    // directly, without the step through window points: 0.25 on a target 1600 pixels wide is 400.
    Vec2 screen = view.area.toScreen(e.x * view.targetPixels.x, e.y * view.targetPixels.y);
    if (e.type == SDL_FINGERDOWN) {
        if (pointerOfFinger(e.fingerId) >= 0) return;
        int p = freeFingerPointer();
        if (p < 0) return; // more fingers than pointers
        // Noted before the press is accepted. If press refuses the position the pointer stays
        // free, since down, not finger, marks it as taken.
        pointers_[p].finger = e.fingerId;
        press(p, screen, view, out);
        return;
    }
    int p = pointerOfFinger(e.fingerId);
    // A finger that first touched outside the drawn area has no pointer, so its later moves and
    // its lifting end here.
    if (p < 0) return;
    if (e.type == SDL_FINGERMOTION) move(p, screen, out);
    else release(p, screen, out);
}

void SdlInput::press(int pointer, Vec2 screen, const InputView& view, std::vector<InputEvent>& out) {
    Pointer& p = pointers_[pointer];
    if (p.down || !view.area.contains(screen)) return;
    p.down = true;
    p.last = screen;
    out.push_back({InputEvent::Type::PointerDown, Key::Unknown, pointer, screen});
}

void SdlInput::move(int pointer, Vec2 screen, std::vector<InputEvent>& out) {
    Pointer& p = pointers_[pointer];
    if (!p.down) return;
    // Kept for releaseAll, which has no event position to report.
    p.last = screen;
    out.push_back({InputEvent::Type::PointerMove, Key::Unknown, pointer, screen});
}

void SdlInput::release(int pointer, Vec2 screen, std::vector<InputEvent>& out) {
    Pointer& p = pointers_[pointer];
    if (!p.down) return;
    // Frees the pointer for the next finger. The position came by value, so releaseAll can pass
    // this pointer's own last and still have it reported after the reset.
    p = {};
    out.push_back({InputEvent::Type::PointerUp, Key::Unknown, pointer, screen});
}

void SdlInput::releaseAll(std::vector<InputEvent>& out) {
    for (size_t k = 0; k < held_.size(); ++k) {
        if (!held_[k]) continue;
        held_[k] = false;
        out.push_back({InputEvent::Type::KeyUp, static_cast<Key>(k)});
    }
    for (int p = 0; p < kMaxPointers; ++p) release(p, pointers_[p].last, out);
}

int SdlInput::pointerOfFinger(SDL_FingerID finger) const {
    // Pointer 0 belongs to the mouse. The test of down keeps a free pointer from matching by its
    // default finger 0 or by one left from a refused press.
    for (int p = 1; p < kMaxPointers; ++p)
        if (pointers_[p].down && pointers_[p].finger == finger) return p;
    return -1;
}

int SdlInput::freeFingerPointer() const {
    for (int p = 1; p < kMaxPointers; ++p)
        if (!pointers_[p].down) return p;
    return -1;
}

} // namespace platform
