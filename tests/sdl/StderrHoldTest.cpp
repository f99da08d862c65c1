/*
 * Checks that StderrHold keeps back what is written to stderr, by stdio or descriptor, and drops
 * it unless release() is called.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/sdl/StderrHold.h"

using namespace platform;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// What a library prints while a device is probed, through stdio or straight to the descriptor.
static void libraryChatter() {
    std::fprintf(stderr, "ALSA lib pcm.c: Unknown PCM default\n");
    static const char raw[] = "error: XDG_RUNTIME_DIR is invalid\n";
    EXPECT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), ssize_t(sizeof raw - 1));
}

TEST(StderrHoldTest, WhatIsPrintedWhileHeldIsDroppedOrLetOutWhenTheProbeWorked) {
    CaptureStderr();
    {
        StderrHold failedProbe;
        libraryChatter();
    }
    // The hold ended with its scope, without a release, so this line gets through and the chatter
    // stays lost.
    std::fprintf(stderr, "one line of our own\n");
    EXPECT_EQ(GetCapturedStderr(), "one line of our own\n");

    CaptureStderr();
    {
        StderrHold workingProbe;
        libraryChatter();
        // Lets the held text out first, so that it precedes the line printed next.
        workingProbe.release();
        std::fprintf(stderr, "after\n");
    }
    EXPECT_EQ(GetCapturedStderr(), "ALSA lib pcm.c: Unknown PCM default\nerror: XDG_RUNTIME_DIR is invalid\nafter\n");
}
