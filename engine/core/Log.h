#pragma once
// The engine's log: one line per message, to standard error unless a sink is installed.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);    // plain log line
    static void Warning(std::string_view message); // something looks wrong; the program carries on
    static void Error(std::string_view message);   // an operation failed and was handled here

    // Replaces the sink (tests capture lines with it); an empty sink restores standard error.
    static void SetSink(Sink sink);
    // Passes every written line to `observer` as well, whatever the sink; an empty observer removes it.
    static void SetObserver(Sink observer);
    // Lines below this level are dropped (the headless demo keeps Info).
    static void SetMinimumLevel(LogLevel level);

private:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace engine
