#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the innermost ScopedLogSink. Any thread may call it.
void WriteLog(LogLevel level, std::string_view message);

/// Lines below this level are dropped. The default is Warning.
void SetLogLevel(LogLevel lowest);
LogLevel GetLogLevel();
/// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

void WriteFormattedLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Receives every line, whatever its level, in place of standard error for as long as it lives.
class ScopedLogSink {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit ScopedLogSink(Sink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Sink previous_;
};

}  // namespace engine
