#pragma once
#include <optional>
#include <string>
#include <vector>

// The command line of the game executable.
struct Options {
    struct Screenshot {
        double time; // game seconds, or run seconds (pauses included) with runTime
        std::string path;
        bool runTime = false;
    };
    bool headless = false;
    double seconds = 0; // headless: game seconds to run
    std::optional<unsigned long long> seed;
    std::string inputFile;
    std::vector<Screenshot> screenshots;
    double fps = 60;
    std::optional<std::string> scene; // scene to start in, by name or build index; none: the main menu
    bool help = false;

    // Parses argv; on failure error says what is wrong.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};
