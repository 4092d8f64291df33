/*
 * Starts the game on one data folder and feeds it keys and focus changes. The constructor claims
 * the folder first and opens everything else after it; Boot comes next, because construction asks
 * for no scene.
 */
#include "main/launch/running_game.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/draw_screen.h"
#include "platform/desktop/key_touches.h"

namespace strivix {

using namespace engine;

namespace {

// Throws instead of giving back an empty lock, so a second copy stops before it opens the
// preferences file.
FolderLock Claim(const Path& folder) {
    std::optional<FolderLock> lock = FolderLock::TryAcquire(folder);
    if (lock) return std::move(*lock);
    throw std::runtime_error(
        fmt::format("Strivix is already running on {}. Close that copy, or give this one its own folder with --data.",
                    folder.string()));
}

}  // namespace

RunningGame::RunningGame(Clock& clock, World::Options worldOptions, const DesktopOptions& desktopOptions)
    : lock_(Claim(desktopOptions.dataFolder)),
      preferences_(desktopOptions.dataFolder / "preferences.db"),
      preferencesScope_(preferences_),
      world_(clock, worldOptions),
      desktop_(Desktop::Install(desktopOptions)) {}

void RunningGame::Boot(std::string_view scene) {
    Scenes::Load(std::string(scene));
}

void RunningGame::SetKey(std::string_view key, bool down) {
    // Only presses are dropped while text is being entered; releases still pass, or a key held
    // since before would stay down.
    if (down && Input::Get().WantsText()) return;
    Input::Get().FeedKey(std::string(key), down);
    platform::KeyTouches::Get().SetKey(key, down);
}

void RunningGame::SetFocus(bool focused) {
    if (!focused) {
        platform::KeyTouches::Get().ReleaseAll();
        Input::Get().ReleaseAll();
    }
    world_.SetFocus(focused);
}

void DrawFrame() {
    DrawScreen();
}

}  // namespace strivix
