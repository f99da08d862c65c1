#pragma once

namespace platform {

// The screen of the current engine, in pixels.
class Screen {
public:
    static int width();
    static int height();
};

} // namespace platform
