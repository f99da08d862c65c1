#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"

namespace platform {

struct DrawList;
class AudioDevice;

// The keys in their groups, a line each.
// clang-format off
enum class Key {
    Unknown,
    Space,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right,
    Enter, Escape, Tab, Backspace, LeftShift, RightShift,
    Count
};
// clang-format on
const char* keyName(Key key);
Key keyFromName(std::string_view name);

// Raw input of one frame, in screen pixels with the origin at the bottom left.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Quit } type;
    Key key = Key::Unknown;
    int pointer = 0;
    Vec2 screen{};
};

// What the engine needs of the machine it runs on: frame timing, input, a screen and audio.
class Backend {
public:
    virtual ~Backend() = default;
    // Starts a frame: returns the real seconds since the previous frame (0 for the first)
    // and appends this frame's input events.
    virtual double beginFrame(std::vector<InputEvent>& events) = 0;
    // Screen size in pixels.
    virtual Vec2 screenSize() const = 0;
    // The list a shown frame's drawings are collected into, empty and for the screen's size.
    // The backend keeps it from frame to frame, so that drawing allocates nothing once warm.
    virtual DrawList& beginDraw() = 0;
    // Shows the list that beginDraw gave, filled.
    virtual void present(const DrawList& draws) = 0;
    // Whether the frame being run will be shown: for a frame nobody sees, the engine collects
    // no draw list and presents nothing.
    virtual bool showsFrame() const { return true; }
    virtual AudioDevice& audio() = 0;
    // Ends a frame; a windowed backend waits here to keep to the target frame rate.
    virtual void endFrame(int targetFrameRate) { (void)targetFrameRate; }
    // Whether the app is in the background (its window minimised or hidden, or sent there by
    // the system), as of the last beginFrame: the engine then stops game time and drawing.
    virtual bool inBackground() const { return false; }
};

} // namespace platform
