#pragma once
#include <cstdio>

namespace platform {

// Holds back what is written to the process's stderr while it lives. Libraries print on their
// own while SDL probes for a device (ALSA eight lines for a missing sound card, Wayland one for
// a missing session); the caller reports a failure in one line of its own and lets the held
// text out only when the probe worked, so that nothing useful is lost.
class StderrHold {
public:
    StderrHold();
    // Restores stderr and drops what was held.
    ~StderrHold();
    StderrHold(const StderrHold&) = delete;
    StderrHold& operator=(const StderrHold&) = delete;

    // Restores stderr and writes what was held to it.
    void release();

private:
    void restore(bool writeHeld);
    int saved_ = -1;
    std::FILE* held_ = nullptr;
};

} // namespace platform
