#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Message, Error, Exception };

const char* logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log: three levels, written to stderr with the level in front.
class Log {
public:
    static void message(std::string_view text);
    static void error(std::string_view text);
    static void exception(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Silences stderr (tests and benchmarks that expect noisy input).
    static void setEchoToStderr(bool echo);
};

// Collects every log line written while it lives; the lines still reach stderr
// unless echo is turned off. Captures nest: the innermost one receives the lines.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    std::vector<std::string> texts(LogLevel level) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_;
    bool echo_;
    bool outerEcho_;
};

} // namespace platform
