/*
 * Runs the selected benchmarks once the engine's and game's types are registered.
 */
#include <benchmark/benchmark.h>

#include "GameTypes.h"
#include "platform/EngineTypes.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    platform::registerEngineTypes();
    registerGameTypes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
