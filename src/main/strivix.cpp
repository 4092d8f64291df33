// The game.

#include <CLI/CLI.hpp>
#include <random>

#include "app/utilities/x_debug.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "legacy/ai/ai_behaviour_switcher.h"
#include "legacy/tools/debug_level_selector.h"
#include "legacy/tools/game_tests.h"
#include "main/window/game_window.h"

namespace {

using namespace engine;
using namespace strivix;

// The initialisers are the defaults for options that are not given.
struct Options {
    DesktopOptions desktop{.dataFolder = UserDataFolder("strivix"), .startsBrowser = true};
    std::array<int, 2> size{1280, 720};
    bool fullScreen = false;
    bool developer = false;
    std::string scene{RunningGame::kFirstScene};
    std::string gameCheck;
    bool verbose = false;
};

// Parsing writes through references to the fields of `options`, which must therefore outlive the
// parse.
void AddOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.desktop.dataFolder, "The folder that keeps your progress")->capture_default_str();
    app.add_option("--server", options.desktop.serverUrl, "The URL of a shared service to play on");
    // `1920x1080` is split at the x into {1920, 1080}, and the range applies to each half.
    app.add_option("--size", options.size, "The window's WxH")->delimiter('x')->check(CLI::Range(240, 16384));
    app.add_flag("--full-screen", options.fullScreen, "Start in full screen; F11 switches");
    app.add_option("--locale", options.desktop.locale, "Such as es-ES, in place of the system's");
    app.add_option("--link", options.desktop.launchLink, "Start as if from this link");
    app.add_option("--notification", options.desktop.launchNotification, "Start as if from this notification");
    CLI::Option* developer = app.add_flag("--developer", options.developer, "Let the developer's keys through");
    // `needs` makes the parse fail when a scene is given without `--developer`.
    app.add_option("--scene", options.scene, "Start in this developer's scene")->needs(developer);
    // CLI11 takes an empty string from a check as consent and any other as the error to show.
    app.add_option("--game-check", options.gameCheck, "Run this check in every match")
        ->needs(developer)
        ->check([](const std::string& name) { return GameTests::IsCheck(name) ? "" : "no such match check"; });
    app.add_flag("--verbose", options.verbose, "Log everything");
}

// Locals are destroyed in reverse order: the game goes before the clock it was given and before
// the display that its window uses.
void Play(const Options& options) {
    if (options.verbose) {
        SetLogLevel(LogLevel::Info);
        XDebug::AddAllMasks();
    }
    Display display(
        {.title = "Strivix", .width = options.size[0], .height = options.size[1], .fullScreen = options.fullScreen});
    SystemClock clock;
    RunningGame game(clock, {.seed = std::random_device()()}, options.desktop);
    // Set, and the developer's tools attached, before Boot asks for the first scene, so that they
    // are in place when it loads.
    game.GetWorld().host.developer = options.developer;
    if (options.developer) {
        DebugLevelSelector::AttachToGameModeScreens();
        AIBehaviourSwitcher::AttachToMatches();
        if (!options.gameCheck.empty()) GameTests::AttachToMatches(options.gameCheck);
    }
    Audio::OpenDevice();
    RunningGame::Boot(options.scene);
    GameWindow(display, game).Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Strivix: arcade football on a walled pitch.");
    AddOptions(app, options);
    // Returns from main on a bad option or on `--help`, with CLI11's exit code, so Play sees only
    // options that passed.
    CLI11_PARSE(app, argc, argv);
    try {
        Play(options);
    } catch (const std::exception& error) {
        // Such as the message of the folder lock when another copy has the folder.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
