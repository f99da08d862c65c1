#include "GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/core/Log.h"

// Shared by every fuzzer: the game's types are known as in the game, and the log is quiet (the
// tables log every bad record; echoing them would slow fuzzing down).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::registerEngineTypes();
    registerGameTypes();
    platform::Log::setEchoToStderr(false);
    return 0;
}
