#pragma once

#include <string_view>

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/scene/world.h"
#include "main/desktop/desktop.h"

namespace strivix {

/// The whole game on one data folder, short of a window: what the game, the driver and the tests all start.
class RunningGame {
public:
    /// Throws, with a message for the player, if the data folder is unusable or another copy of the game has it.
    RunningGame(engine::Clock& clock, engine::World::Options worldOptions, const DesktopOptions& desktopOptions);

    /// Asks for the first scene. From there the game runs itself, a frame at a time. A developer may start in a
    /// scene of their own instead, which then runs without the rest of the game.
    static void Boot(std::string_view scene = kFirstScene);

    static constexpr std::string_view kFirstScene = "Boot";

    engine::World& GetWorld() { return world_; }
    Desktop& GetDesktop() { return desktop_; }

    /// A key of the real keyboard, by its printed name.
    static void SetKey(std::string_view key, bool down);
    void SetFocus(bool focused);

private:
    engine::FolderLock lock_;
    engine::PreferenceStore preferences_;
    engine::ScopedPreferences preferencesScope_;
    engine::World world_;
    Desktop& desktop_;
};

/// Draws the world and the screens over it. Needs a Display.
void DrawFrame();

}  // namespace strivix
