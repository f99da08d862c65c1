/*
 * Parses the command line, registers the types, then returns the exit code of the headless or
 * windowed run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "HeadlessRun.h"
#include "Options.h"
#include "WindowRun.h"
#include "platform/EngineTypes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "shardline: %s\n%s", error.c_str(), Options::usage());
        // 2 tells a bad command line from the 1 of a window that cannot open.
        return 2;
    }
    if (options->help) {
        std::printf("%s", Options::usage());
        return 0;
    }
    platform::registerEngineTypes();
    registerGameTypes();
    return options->headless ? runHeadless(*options) : runWindow(*options);
}
