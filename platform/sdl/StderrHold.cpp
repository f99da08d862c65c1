/*
 * Swaps the file behind the stderr descriptor, so text written past stdio is caught too. saved_ is
 * -1 whenever nothing is held, which makes the destructor do nothing after release.
 */
#include "platform/sdl/StderrHold.h"

#include <unistd.h>

namespace platform {

StderrHold::StderrHold() {
    // Text buffered earlier belongs to the real stderr, so it goes out before the swap.
    std::fflush(stderr);
    held_ = std::tmpfile();
    if (held_) saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
        // Nothing is held: the text goes out as it comes.
        if (saved_ >= 0) close(saved_);
        if (held_) std::fclose(held_);
        saved_ = -1;
        held_ = nullptr;
    }
}

StderrHold::~StderrHold() { restore(false); }

void StderrHold::release() { restore(true); }

void StderrHold::restore(bool writeHeld) {
    if (saved_ < 0) return;
    // Flushed before the swap back, so that buffered text still lands in the held file.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    if (writeHeld) {
        std::rewind(held_);
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, held_)) > 0;) std::fwrite(buf, 1, n, stderr);
        std::fflush(stderr);
    }
    std::fclose(held_);
    held_ = nullptr;
}

} // namespace platform
