#include "HeadlessRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "GameSession.h"
#include "StatusLine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/RenderToPng.h"

using namespace platform;

namespace {
// Run time allowed beyond the asked game seconds, for a game that stays paused (a page waiting
// for a choice no script makes): the run then stops instead of spinning for ever.
constexpr double kPausedRunLimit = 600;
constexpr double kSlack = 1e-6;
// No real script comes near this; an endless file (/dev/zero) is refused instead of filling memory.
constexpr size_t kMaxScriptBytes = size_t(64) << 20;

// The whole file, read once; nothing when it holds more than kMaxScriptBytes.
std::optional<std::string> readCapped(std::ifstream& in) {
    std::string text;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes) return std::nullopt;
    }
    return text;
}

bool readScript(const std::string& file, HeadlessBackend& backend) {
    // A folder opens like a file and reads as an empty script: the run would go on without input.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        std::fprintf(stderr, "shardline: the input script '%s' is a folder, not a file\n", file.c_str());
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "shardline: cannot read the input script '%s'\n", file.c_str());
        return false;
    }
    auto text = readCapped(in);
    if (!text) {
        std::fprintf(stderr, "shardline: the input script '%s' is larger than %zu MB; no script is that long\n",
                     file.c_str(), kMaxScriptBytes >> 20);
        return false;
    }
    std::string error;
    auto script = InputScript::parse(*text, error);
    if (!script) {
        std::fprintf(stderr, "shardline: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    backend.schedule(*script);
    return true;
}

// Only frames a screenshot may be taken of are drawn. A frame moves game time on by at most
// Clock::kMaxFrameSeconds and run time by one frame time, so the frames drawn are the last few
// before each shot.
bool shotMayBeDue(const std::vector<Options::Screenshot>& shots, const Engine& engine,
                  const HeadlessBackend& backend) {
    const double gameReach = engine.clock().time() + Clock::kMaxFrameSeconds;
    const double runReach = backend.runTime() + backend.frameSeconds();
    for (const auto& shot : shots)
        if ((shot.runTime ? runReach : gameReach) + kSlack >= shot.time) return true;
    return false;
}
} // namespace

int runHeadless(const Options& options) {
    // Whole status lines, also into a file or pipe shared with the log on stderr.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    HeadlessBackend backend(1.0 / options.fps);
    if (!options.inputFile.empty() && !readScript(options.inputFile, backend)) return 2;
    Engine engine(backend);
    engine.random().seed(options.seed.value_or(1));
    if (!GameSession::start(engine, options.scene)) return 1;

    auto shots = options.screenshots;
    int nextSecond = 1;
    int exitCode = 0;
    bool overShown = false;
    for (;;) {
        backend.setShowingFrames(shotMayBeDue(shots, engine, backend));
        engine.runFrame();
        double t = engine.clock().time();
        for (auto it = shots.begin(); it != shots.end();) {
            if ((it->runTime ? backend.runTime() : t) + kSlack < it->time) {
                ++it;
                continue;
            }
            if (!renderToPng(backend.lastDraws(), backend.screenSize(), it->path)) exitCode = 1;
            it = shots.erase(it);
        }
        bool printed = false;
        while (t + kSlack >= nextSecond && nextSecond <= options.seconds) {
            std::printf("%s\n", statusLine(nextSecond).c_str());
            ++nextSecond;
            printed = true;
        }
        if (battleOver()) {
            // The game is over: one line shows it. The run ends there unless the input script
            // goes on (a tap on the game-over page's buttons).
            if (!printed && !overShown) std::printf("%s\n", statusLine(static_cast<int>(t + kSlack)).c_str());
            overShown = true;
            if (!backend.hasPendingInput()) break;
        } else {
            overShown = false;
        }
        if (t + kSlack >= options.seconds || engine.quitRequested()) break;
        if (backend.runTime() > options.seconds + kPausedRunLimit) {
            std::fprintf(stderr, "shardline: the game stayed paused; stopping after %.0f s of run time\n",
                         backend.runTime());
            exitCode = 3;
            break;
        }
    }
    // A screenshot asked for after the run's end was never taken: that is not a success.
    for (const auto& shot : shots) {
        std::fprintf(stderr, "shardline: no screenshot for '%s': the run ended at %g s%s, before %g s\n",
                     shot.path.c_str(), shot.runTime ? backend.runTime() : engine.clock().time(),
                     shot.runTime ? " of run time" : "", shot.time);
        exitCode = 1;
    }
    std::fflush(stdout);
    return exitCode;
}
