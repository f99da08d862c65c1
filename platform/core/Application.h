#pragma once

namespace platform {

// The running program as game code reaches it.
class Application {
public:
    // Asks the engine to stop after this frame; the program then ends with the exit code.
    static void quit(int exitCode = 0);
};

} // namespace platform
