#pragma once
#include <array>
#include <vector>

#include <SDL.h>

#include "platform/core/Backend.h"
#include "platform/sdl/ScreenArea.h"

namespace platform {

// Where pointer positions land: the drawn area inside a render target of targetPixels, shown
// in a window of windowPoints (the two differ on high-density screens).
struct InputView {
    ScreenArea area;
    Vec2 targetPixels;
    Vec2 windowPoints;
};

// Turns SDL events into engine input. The left mouse button is pointer 0 (moves are reported
// while it is held); each finger takes the lowest free pointer from 1. A press outside the
// drawn area (the letterbox bars) is ignored; a held pointer is followed anywhere. Keys map by
// the symbol they carry; key repeats are dropped. Losing the window focus releases every held
// key and pointer, since their releases would go to another window.
class SdlInput {
public:
    static constexpr int kMaxPointers = 32;

    void translate(const SDL_Event& event, const InputView& view, std::vector<InputEvent>& out);
    static Key keyFor(SDL_Keycode symbol);

private:
    struct Pointer {
        bool down = false;
        SDL_FingerID finger = 0;
        Vec2 last{};
    };
    void key(const SDL_KeyboardEvent& e, std::vector<InputEvent>& out);
    void finger(const SDL_TouchFingerEvent& e, const InputView& view, std::vector<InputEvent>& out);
    void press(int pointer, Vec2 screen, const InputView& view, std::vector<InputEvent>& out);
    void move(int pointer, Vec2 screen, std::vector<InputEvent>& out);
    void release(int pointer, Vec2 screen, std::vector<InputEvent>& out);
    void releaseAll(std::vector<InputEvent>& out);
    int pointerOfFinger(SDL_FingerID finger) const;
    int freeFingerPointer() const;

    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<Pointer, kMaxPointers> pointers_{};
};

} // namespace platform
