#pragma once

#include <chrono>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "main/launch/running_game.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace strivix {

/// Runs the game in a window: passes on what the player does, and shows the frames at the game's own pace.
class GameWindow {
public:
    GameWindow(engine::Display& display, RunningGame& game);

    /// Returns when the window is closed or the game asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& finger, engine::TouchPhase phase);
    void HandleKey(const SDL_KeyboardEvent& key);
    void FeedMouse(engine::TouchPhase phase, int x, int y);
    engine::Vec2 MouseToScreen(int x, int y) const;
    void FollowTextEntry();
    void WaitForNextFrame();

    engine::Display& display_;
    RunningGame& game_;
    engine::Host& host_;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

}  // namespace strivix
