#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/Sprite.h"

namespace platform {

// The view of the main camera for this frame.
struct CameraView {
    bool valid = false;
    Vec2 center{};
    float orthographicSize = 5; // half the view height, world units
    Color background{0.1f, 0.12f, 0.1f, 1};
};

// One sprite in the world, drawn in order (then by when it was collected).
struct WorldDraw {
    SpriteRef sprite;
    Vec3 position{};
    float rotationDegrees = 0;
    Vec2 scale{1, 1};
    Color color{};
    Color tint{0, 0, 0, 0}; // flash colour mixed over the sprite by its alpha
    int order = 0;
    std::string source; // name of the drawing object, for inspection
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // screen pixels, origin bottom left
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

enum class TextAlign { Left, Center, Right };

// A stretch of a text drawn in one style.
struct TextRun {
    std::string text;
    Color color{};
    bool bold = false;
};

// One UI element on screen, drawn in list order above the world.
struct UiDraw {
    enum class Kind { Image, Text } kind = Kind::Image;
    Rect rect;
    SpriteRef sprite; // none: a plain rectangle of the colour
    Color color{};
    float fill = 1;          // 0..1 of a filled image, horizontal from the left
    bool radialFill = false; // fill swept around the centre instead
    std::string text;        // plain, without markup
    // The text's stretches in their own styles when its markup set any; empty otherwise, when
    // the whole text is drawn in `color`.
    std::vector<TextRun> runs;
    float fontSize = 36; // pixels
    TextAlign align = TextAlign::Center;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 3; // pixels beyond an image's edges
    std::string source;
};

struct DrawList {
    Vec2 screen{1080, 1920};
    CameraView camera;
    std::vector<WorldDraw> world;
    std::vector<UiDraw> ui;

    // Empty again, for a frame on a screen of that size; the lists keep their room.
    void restart(Vec2 screenSize) {
        screen = screenSize;
        camera = {};
        world.clear();
        ui.clear();
    }
};

} // namespace platform
