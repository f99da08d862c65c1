/*
 * Turns the argument list into an Options value in one pass, checking each value as it is read,
 * then checks the combinations once all flags are known. The first problem ends parsing with a
 * message in error and an empty result.
 */
#include "Options.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// Accepts text only when stod consumes all of it and the result is finite, so "5s", "inf" and
// "nan" fail. out may have been written even when the result is false.
bool toDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

// Defaults quoted here are set elsewhere and have to change together: 60 frames in Options::fps,
// seed 1 in runHeadless.
const char* Options::usage() {
    return "usage: shardline                       play in a window\n"
           "       shardline --headless --seconds N [--seed S] [--input FILE] [--fps F]\n"
           "                 [--screenshot T:PATH]... [--screenshot-run T:PATH]... [--scene NAME]\n"
           "  --headless          run without a window at a fixed frame time, as fast as possible\n"
           "  --seconds N         game seconds to run (headless)\n"
           "  --seed S            seed of the random numbers, 0 or more (headless default 1)\n"
           "  --input FILE        replay an input script (see README)\n"
           "  --fps F             headless frames per second (default 60)\n"
           "  --screenshot T:PATH write the frame at game time T as a PNG (headless)\n"
           "  --screenshot-run T:PATH  the same at run time T (pauses included, as input scripts count)\n"
           "  --scene NAME        start in this scene of the build list, by name or build index\n"
           "                      (default: 0, the main menu)\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Advances the caller's i onto the value, so the loop's own ++i then steps past it. Whatever
    // follows is taken as the value, even another flag: "--input --fps" reads "--fps" as the file.
    auto value = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            if (!toDouble(*v, o.seconds) || o.seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            // Digits only: the library's reading takes "-1" as 2^64 - 1.
            bool digits = !v->empty() && std::all_of(v->begin(), v->end(), [](char c) { return c >= '0' && c <= '9'; });
            // Both a non-digit value, thrown by hand, and one too large for stoull, such as
            // 18446744073709551616, end in the same message.
            try {
                if (!digits) throw std::invalid_argument(*v);
                o.seed = std::stoull(*v);
            } catch (const std::exception&) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--input") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.inputFile = *v;
        } else if (a == "--fps") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            if (!toDouble(*v, o.fps) || o.fps < 1 || o.fps > 1000) {
                error = "--fps needs a number from 1 to 1000, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot" || a == "--screenshot-run") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            auto colon = v->find(':');
            double t;
            if (colon == std::string::npos || colon + 1 == v->size() || !toDouble(v->substr(0, colon), t) || t < 0) {
                error = a + " needs TIME:PATH, not '" + *v + "'";
                return std::nullopt;
            }
            o.screenshots.push_back({t, v->substr(colon + 1), a == "--screenshot-run"});
        } else if (a == "--scene") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.scene = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of flags does not matter. --seed, --fps and --scene
    // pass without --headless.
    if (!o.headless && (o.seconds > 0 || !o.inputFile.empty() || !o.screenshots.empty())) {
        error = "--seconds, --input and --screenshot need --headless";
        return std::nullopt;
    }
    // Seconds still at the default 0 means the flag was absent; an explicit "--seconds 0" gets
    // past the check in the loop and is refused here as well.
    if (o.headless && o.seconds <= 0) {
        error = "--headless needs --seconds N";
        return std::nullopt;
    }
    return o;
}
