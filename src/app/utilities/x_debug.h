#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace strivix {

/// The log's channels, a bit each. `Break` carries no lines: it arms XDebug::Break.
ENGINE_ENUM(Mask, None = 0, Resources = 1, WebService = 4, Sound = 8, Game = 32, Player = 64, AI = 128, Break = 256,
            MiniEvent = 512, Ball = 1024, Notifications = 2048, Ads = 4096, Analytics = 16384, Localization = 32768,
            Location = 65536, Events = 131072, UI = 262144, QA = 524288, Networking = 1048576, PvP = 2097152,
            TestAB = 4194304)

constexpr Mask operator|(Mask a, Mask b) {
    return static_cast<Mask>(static_cast<int>(a) | static_cast<int>(b));
}

/// The game's logger. A line is written only while one of its channels is on, and all are off at first.
class XDebug {
public:
    using Mask = strivix::Mask;

    static void AddMask(Mask inMask) { mDebugMask |= static_cast<int>(inMask); }
    static void RemoveMask(Mask inMask) { mDebugMask &= ~static_cast<int>(inMask); }
    /// Every channel that carries lines, for a developer who wants to see everything.
    static void AddAllMasks() { mDebugMask |= ~static_cast<int>(Mask::Break); }
    static void ClearMask() { mDebugMask = 0; }
    static bool CanLog(Mask inMask) { return (mDebugMask & static_cast<int>(inMask)) != 0; }

    // `log` is a text, anything else that engine::ToText can write, or a function that makes one: a line written
    // every frame on a channel that is usually off passes a function, so that it costs nothing while the channel is.
    static void Log(const auto& log, Mask inMask = Mask::None) {
        if (CanLog(inMask)) Write(engine::LogLevel::Info, "white", inMask, TextOf(log));
    }
    static void LogWarning(const auto& log, Mask inMask = Mask::None) {
        if (CanLog(inMask)) Write(engine::LogLevel::Warning, "red", inMask, TextOf(log));
    }
    static void LogError(const auto& log, Mask inMask = Mask::None) {
        if (CanLog(inMask)) Write(engine::LogLevel::Error, "yellow", inMask, TextOf(log));
    }
    /// Written whatever the mask.
    static void FatalError(const auto& log, Mask inMask = Mask::None) {
        Write(engine::LogLevel::Error, "red", inMask, engine::ToText(log));
    }

    /// Stops game time for a developer to look around, if the `Break` channel is on. Players never see it.
    static void Break();

private:
    static std::string TextOf(const auto& log) {
        if constexpr (std::is_invocable_v<decltype(log)>) {
            return engine::ToText(log());
        } else {
            return engine::ToText(log);
        }
    }
    static void Write(engine::LogLevel level, std::string_view color, Mask channels, std::string_view text);

    static inline int mDebugMask = 0;
};

}  // namespace strivix
