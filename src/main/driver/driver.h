#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/render/display.h"
#include "main/driver/guidance_check.h"
#include "main/launch/running_game.h"

namespace strivix {

struct DriverOptions {
    DesktopOptions desktop{.locale = "en-GB"};
    uint64_t seed = 1;
    engine::DateTime start = engine::VirtualClock::DefaultStart();
    engine::Vec2 screenSize{1280, 720};
    /// Starts as a returning player with this save, past consent, tutorial and first-time guidance.
    std::optional<engine::Json> save;
    bool developer = false;
    /// The first scene; only a developer picks another.
    std::string scene{RunningGame::kFirstScene};
    /// Keeps the log's lines for `until-log`, and writes them out as the log would.
    bool recordLog = false;
    /// Ends the process without warning and starts it again on the same data, handing the next one what it is given
    /// and running the command that asked for it again. Empty where that cannot be done.
    std::function<void(const engine::Json& carried)> restart;
    /// What the process before a restart handed over.
    std::optional<engine::Json> carried;
    /// Holds every screen that a tap is about to act on to the text and control checks, once for each screen.
    bool checkEveryScreen = false;
};

/// A command that did not do what it was asked to.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game without a window, on a virtual clock. Against a server it runs in real time.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Nothing runs until the first frame, so the world outside can still be arranged.
    explicit Driver(const DriverOptions& options);

    /// Runs one line of a script (see docs/driver.md). The answer has "ok" and "faults", and "error" if it failed.
    engine::Json Execute(std::string_view line);

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Returns whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Moves the clock of device and embedded service alike, without running the game.
    void SkipTime(double seconds);
    /// Touches with one finger, a frame for each point, from one to the other in that time.
    void Slide(engine::Vec2 from, engine::Vec2 to, double seconds);
    void Tap(engine::Vec2 point) { Slide(point, point, 0); }
    void DoubleTap(engine::Vec2 point);

    /// Runs after every frame until it is replaced; an empty one stops it.
    void WatchFrames(std::function<void()> watcher) { frameWatcher_ = std::move(watcher); }
    /// Runs after every frame, after the watcher and the guidance check (which fails the command under way when a
    /// step of the first-time guidance holds the screen over what cannot be pressed), until it is replaced or it
    /// throws, which fails the command under way.
    void KeepChecking(std::function<void()> check) { check_ = std::move(check); }

    /// Whether a worker on the virtual clock has held a turn and never come back: whatever waits for that worker,
    /// as the game's end does, may wait for ever.
    bool HasStalled() const { return stalled_; }

    bool CanRestart() const { return static_cast<bool>(restart_); }
    /// See `DriverOptions::restart`. Returns only where the driver cannot restart.
    void Restart(const engine::Json& carried);
    /// What the process before the restart handed over, once.
    std::optional<engine::Json> TakeCarried() { return std::exchange(carried_, std::nullopt); }

    /// Draws the frame off screen.
    void Draw();
    void SaveScreenshot(const std::string& file);

    RunningGame& Game() { return *game_; }
    /// Runs until a line of the log contains the text, looking first at the lines since the last one found. Returns
    /// whether it came in time. Needs `recordLog`.
    bool RunUntilLogged(std::string_view text, double seconds);
    const engine::Clock& GetClock() const { return *clock_; }

    /// Whether every screen is to be checked, and if so whether this one, told by what it shows and takes touches
    /// on, is new; it is not new a second time.
    bool IsUncheckedScreen(const std::string& screen) {
        return checkEveryScreen_ && checkedScreens_.insert(screen).second;
    }

private:
    std::unique_ptr<engine::Clock> clock_;
    engine::VirtualClock* virtualClock_ = nullptr;  ///< The same clock, unless it is the real one.
    std::optional<engine::Display> display_;        ///< Made for the first screenshot; it must outlive the game.
    std::unique_ptr<RunningGame> game_;
    std::optional<engine::ScopedLogSink> logSink_;
    struct LoggedLines;
    std::shared_ptr<LoggedLines> loggedLines_;
    std::function<void(const engine::Json&)> restart_;
    std::optional<engine::Json> carried_;
    std::function<void()> frameWatcher_;
    std::function<void()> check_;
    bool stalled_ = false;
    bool checkEveryScreen_ = false;
    std::set<std::string> checkedScreens_;
    GuidanceCheck guidanceCheck_;
};

}  // namespace strivix
