/*
 * Registers the engine's types, and the game's when SHARDLINE_TESTS_WITH_GAME is defined, before
 * running the tests.
 */
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#ifdef SHARDLINE_TESTS_WITH_GAME
#include "GameTypes.h"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::registerEngineTypes();
#ifdef SHARDLINE_TESTS_WITH_GAME
    registerGameTypes();
#endif
    return RUN_ALL_TESTS();
}
