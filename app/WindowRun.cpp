/*
 * Plays the game through an SDL backend, frame by frame until the engine is asked to quit.
 */
#include "WindowRun.h"

#include <cstdio>
#include <random>

#include "GameSession.h"
#include "platform/sdl/SdlBackend.h"

using namespace platform;

int runWindow(const Options& options) {
    // Declared outside the try and ahead of the engine, so that it outlives the engine built on
    // it.
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shardline: cannot open a window (%s). Run 'make demo' to play headless.\n", e.what());
        return 1;
    }
    Engine engine(*backend);
    engine.random().seed(options.seed.value_or(std::random_device{}()));
    if (!GameSession::start(engine, options.scene)) return 1;
    while (!engine.quitRequested()) engine.runFrame();
    return engine.exitCode();
}
