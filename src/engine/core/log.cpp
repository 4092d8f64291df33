/*
 * Passes each message, under one mutex, to the current sink, or to standard error when there is
 * none and the level reaches the threshold. Formatted messages are built first and then take the
 * same route. Each scoped sink keeps the one it displaced and restores it on destruction, so sinks
 * must end in reverse order of creation.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex logMutex;
ScopedLogSink::Sink currentSink;
std::atomic<LogLevel> lowestLevel = LogLevel::Warning;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return {};
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    if (currentSink) {
        // Runs with the mutex held, so a sink must not log or open another sink: the mutex is not
        // recursive.
        currentSink(level, message);
    } else if (level >= lowestLevel) {
        const std::string line = fmt::format("{}: {}\n", Prefix(level), message);
        std::fputs(line.c_str(), stderr);
    }
}

void WriteFormattedLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    WriteLog(level, fmt::vformat(format, args));
}

void SetLogLevel(LogLevel lowest) {
    lowestLevel = lowest;
}

LogLevel GetLogLevel() {
    return lowestLevel;
}

std::string_view LogLevelName(LogLevel level) {
    return Prefix(level);
}

ScopedLogSink::ScopedLogSink(Sink sink) {
    const std::scoped_lock lock(logMutex);
    previous_ = std::exchange(currentSink, std::move(sink));
}

ScopedLogSink::~ScopedLogSink() {
    const std::scoped_lock lock(logMutex);
    currentSink = std::move(previous_);
}

}  // namespace engine
