/*
 * Writes log lines to stderr and to the innermost LogCapture, if one is active. The active capture
 * and the echo flag are shared by the process and changed only under one mutex. Captures form a
 * stack through outer_, so they must end in the reverse order of their creation.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
bool echoToStderr = true;
} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Message: return "message";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "message";
}

void Log::message(std::string_view text) { write(LogLevel::Message, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }
void Log::exception(std::string_view text) { write(LogLevel::Exception, text); }

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(logMutex);
    if (activeCapture) activeCapture->lines_.push_back({level, std::string(text)});
    if (echoToStderr) {
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::setEchoToStderr(bool echo) {
    std::lock_guard lock(logMutex);
    echoToStderr = echo;
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(logMutex);
    outer_ = activeCapture;
    outerEcho_ = echoToStderr;
    activeCapture = this;
    // An inner capture can silence stderr but not bring it back while an outer one has silenced
    // it.
    echoToStderr = echo && outerEcho_;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    activeCapture = outer_;
    // Puts back the setting found at construction, which also undoes a setEchoToStderr call made
    // while the capture lived.
    echoToStderr = outerEcho_;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::count(LogLevel level) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

} // namespace platform
