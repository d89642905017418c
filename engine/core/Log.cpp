/*
 * Sends each message that passes the minimum level to the observer, if one is set, and then to the
 * sink or, without one, to standard error. The public calls differ only in the level they hand to
 * Write. Sink, observer and level are function-local statics, built on first use, so code that
 * runs before main can log too.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
// The log is process-wide by nature: every module writes to the same place.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
Log::Sink& CurrentObserver() {
    static Log::Sink observer;
    return observer;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}
} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
void Log::SetObserver(Sink observer) {
    CurrentObserver() = std::move(observer);
}
void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

void Log::Write(LogLevel level, std::string_view message) {
    // Levels compare in declaration order; a dropped line reaches neither the observer nor the
    // sink.
    if (level < MinimumLevel()) return;
    if (auto& observer = CurrentObserver()) observer(level, message);
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

} // namespace engine
