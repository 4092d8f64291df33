/*
 * Steps the game one frame at a time and answers script lines with JSON. Waits, slides and taps
 * all come down to RunFrames, which moves the clock, runs the world and then the checks, so a
 * check that throws ends whatever command is under way. Execute turns that exception into an
 * answer. A null virtualClock_ means real time: frames are then paced by sleeping, and time cannot
 * be skipped.
 */
#include "main/driver/driver.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "legacy/ai/ai_behaviour_switcher.h"
#include "legacy/tools/debug_level_selector.h"
#include "main/driver/commands.h"
#include "main/driver/returning_player.h"

namespace strivix {

using namespace engine;

/// Lines come from any thread, the worker of a network endpoint included.
struct Driver::LoggedLines {
    std::mutex mutex;
    std::vector<std::string> lines;
    // Guarded by the mutex as well, since it is compared with the size of a vector that other
    // threads grow.
    size_t read = 0;  ///< Those before this have been looked at.
};

namespace {

constexpr int kTappingFinger = 950;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : restart_(options.restart), carried_(options.carried), checkEveryScreen_(options.checkEveryScreen) {
    if (options.recordLog) {
        loggedLines_ = std::make_shared<LoggedLines>();
        // The sink holds its own share of the lines, so they live as long as either side needs
        // them.
        logSink_.emplace([lines = loggedLines_](LogLevel level, std::string_view message) {
            {
                const std::scoped_lock lock(lines->mutex);
                lines->lines.emplace_back(message);
            }
            // Printed after the lock is released. The level filters only what is printed; a
            // quieter line is still recorded and can be found.
            if (level >= GetLogLevel()) fmt::print(stderr, "{}: {}\n", LogLevelName(level), message);
        });
    }
    const bool embedded = options.desktop.serverUrl.empty();
    if (embedded) {
        clock_.reset(virtualClock_ = new VirtualClock(options.start));
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    DesktopOptions desktop = options.desktop;
    desktop.seed = options.seed;
    game_ = std::make_unique<RunningGame>(*clock_, World::Options{options.seed, embedded}, desktop);
    game_->GetWorld().host.screenSize = options.screenSize;
    game_->GetWorld().host.developer = options.developer;
    if (options.developer) {
        DebugLevelSelector::AttachToGameModeScreens();
        AIBehaviourSwitcher::AttachToMatches();
    }
    // The save goes in before Boot, so the first scene already starts with it.
    if (options.save) BecomeReturningPlayer(game_->GetDesktop(), *options.save);
    if (options.scene != RunningGame::kFirstScene && !options.developer) {
        throw std::invalid_argument("only a developer starts in another scene");
    }
    RunningGame::Boot(options.scene);
}

bool Driver::RunUntilLogged(std::string_view text, double seconds) {
    if (!loggedLines_) throw CommandFailure("the log is not being kept");
    const auto found = [&] {
        const std::scoped_lock lock(loggedLines_->mutex);
        std::vector<std::string>& lines = loggedLines_->lines;
        // Each line is consumed as it is looked at, the matching one too. A search that times out
        // has used up the lines it passed, and the next one starts after them.
        while (loggedLines_->read < lines.size()) {
            if (Contains(lines[loggedLines_->read++], text)) return true;
        }
        return false;
    };
    return RunUntil(found, seconds);
}

Json Driver::Execute(std::string_view line) {
    Json answer = Json::Object{{"ok", true}};
    try {
        answer.Merge(RunCommand(*this, line));
    } catch (const ClockStalled& error) {
        // Nothing resets this, so one stall marks the driver for the rest of its life.
        stalled_ = true;
        answer.Set("ok", false);
        answer.Set("error", error.what());
    } catch (const std::exception& error) {
        answer.Set("ok", false);
        answer.Set("error", error.what());
    }
    answer.Set("faults", FaultCount());
    return answer;
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto began = std::chrono::steady_clock::now();
        if (virtualClock_ != nullptr) virtualClock_->Advance(kFrameSeconds);
        game_->GetWorld().RunFrame();
        if (frameWatcher_) frameWatcher_();
        guidanceCheck_.AfterFrame();
        if (check_) {
            try {
                check_();
            } catch (...) {
                // Dropped before rethrowing, so a broken check fails one command and not every
                // later one.
                check_ = {};
                throw;
            }
        }
        // Measured from the frame's start, so the frame's own work counts towards its sixtieth of
        // a second.
        if (virtualClock_ == nullptr)
            std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrameSeconds));
    }
}

void Driver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Half a frame of slack absorbs rounding in the summed clock: one second ends after 60 frames,
    // at about 1.0 against a deadline of 0.992, and never needs a 61st. The condition is tested
    // before the deadline, so it still counts when it comes true on the last frame, and is tested
    // once even for zero seconds.
    const double deadline = clock_->Seconds() + seconds - kFrameSeconds / 2;
    while (!condition()) {
        if (clock_->Seconds() >= deadline) return false;
        RunFrames();
    }
    return true;
}

void Driver::SkipTime(double seconds) {
    if (virtualClock_ == nullptr) throw CommandFailure("time cannot be skipped against a server");
    virtualClock_->Advance(seconds);
}

void Driver::Slide(Vec2 from, Vec2 to, double seconds) {
    const auto feed = [this](TouchPhase phase, Vec2 point) {
        Input::Get().FeedTouch(kTappingFinger, phase, point);
        RunFrames();
    };
    // Half a second gives 30 moves, 32 frames with the first and last touch. Zero seconds gives no
    // moves, so the division is never reached and a tap takes two frames.
    const int steps = RoundToInt(seconds / kFrameSeconds);
    feed(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) feed(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / steps));
    feed(TouchPhase::Ended, to);
}

void Driver::DoubleTap(Vec2 point) {
    Tap(point);
    Tap(point);
}

void Driver::Restart(const Json& carried) {
    if (restart_) restart_(carried);
}

void Driver::Draw() {
    const glm::ivec2 size = game_->GetWorld().host.screenSize;
    // Takes the screen size as it is at the first call; later calls reuse the display.
    if (!display_) display_.emplace(DisplayOptions{.width = size.x, .height = size.y, .offscreen = true});
    DrawFrame();
}

void Driver::SaveScreenshot(const std::string& file) {
    Draw();
    if (!display_->Capture().SavePng(file)) throw CommandFailure("cannot write " + file);
}

}  // namespace strivix
