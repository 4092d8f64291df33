#include "main/driver/driver.h"

#include <chrono>
#include <thread>

#include "main/driver/commands.h"
#include "main/driver/returning_player.h"

namespace strivix {

using namespace engine;

Driver::Driver(const DriverOptions& options) {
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
    if (options.save) BecomeReturningPlayer(game_->GetDesktop(), *options.save);
    RunningGame::Boot();
}

Json Driver::Execute(std::string_view line) {
    Json answer = Json::Object{{"ok", true}};
    try {
        answer.Merge(RunCommand(*this, line));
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
        if (virtualClock_ == nullptr)
            std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrameSeconds));
    }
}

void Driver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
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

void Driver::Draw() {
    const glm::ivec2 size = game_->GetWorld().host.screenSize;
    if (!display_) display_.emplace(DisplayOptions{.width = size.x, .height = size.y, .offscreen = true});
    DrawFrame();
}

void Driver::SaveScreenshot(const std::string& file) {
    Draw();
    if (!display_->Capture().SavePng(file)) throw CommandFailure("cannot write " + file);
}

}  // namespace strivix
