// The whole game without a window, driven by a script. See docs/driver.md.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/json/record.h"
#include "main/driver/driver.h"
#include "main/driver/script.h"

namespace {

using namespace engine;
using namespace strivix;

// AddOptions registers this name and Restart writes it, followed by the Handover as JSON, at the
// end of the next process's arguments.
constexpr std::string_view kResumeOption = "--resume";

/// What a process hands to the one that replaces it at a `restart`.
struct Handover {
    // Zero marks the first process, the only one that applies `--date` and `--save` and may create
    // the temporary folder.
    int restarts = 0;
    size_t scriptPosition = 0;
    int64_t clockTicks = 0;
    // The sum over earlier processes, since FaultCount begins again in each new one.
    int faults = 0;
    bool failed = false;
    // Empty when `--data` was given. Otherwise each process hands the folder on, and the one that
    // ends the run removes it.
    std::string temporaryFolder;
    std::string carried;  ///< What the command that asked for the restart hands to itself, as JSON.
    ENGINE_RECORD(restarts, scriptPosition, clockTicks, faults, failed, temporaryFolder, carried)
};

struct Options {
    DriverOptions driver;
    std::string script;
    std::string date;
    std::array<int, 2> size{1280, 720};
    std::string saveFile;
    // An empty record leaves the Handover at its defaults, so first and resumed runs share one
    // constructor.
    std::string handover = "{}";
    bool verbose = false;
};

void AddOptions(CLI::App& app, Options& options) {
    DesktopOptions& desktop = options.driver.desktop;
    // The script's options and the command line's are parsed as one list, where an option may
    // occur twice; the last one counts. This has to precede the options, which copy the defaults
    // when they are added.
    app.option_defaults()->take_last();
    app.add_option("script", options.script, "A file, or - for standard input")->required();
    app.add_option("--data", desktop.dataFolder, "The data folder; by default a fresh, temporary one");
    app.add_option("--seed", options.driver.seed, "The same seed and script give the same run");
    app.add_option("--date", options.date, "YYYY-MM-DD; the run starts at noon, UTC");
    app.add_option("--size", options.size, "The screen's WxH")->delimiter('x')->check(CLI::Range(240, 8192));
    app.add_option("--locale", desktop.locale, "The device's locale");
    app.add_option("--save", options.saveFile, "Start as a returning player with this save document");
    app.add_option("--title-data", desktop.titleDataOverrides, "A folder that overrides single title-data files");
    app.add_option("--server", desktop.serverUrl, "Play on this service, in real time");
    app.add_option("--link", desktop.launchLink, "Start as if from this link");
    app.add_option("--notification", desktop.launchNotification, "Start as if from this notification");
    CLI::Option* developer = app.add_flag("--developer", options.driver.developer, "Let the developer's keys through");
    app.add_option("--scene", options.driver.scene, "Start in this developer's scene")->needs(developer);
    app.add_flag("--check-screens", options.driver.checkEveryScreen,
                 "Read every screen that a tap acts on and measure its controls, as check-texts and check-controls do");
    app.add_flag("--verbose", options.verbose, "Log everything");
    // The empty group keeps this option out of the help text.
    app.add_option(std::string(kResumeOption), options.handover)->group("");
}

void Parse(CLI::App& app, std::vector<std::string> arguments) {
    std::ranges::reverse(arguments);  // The order that CLI11 asks for.
    app.parse(arguments);
}

DateTime NoonOf(const std::string& date) {
    const std::optional<DateTime> noon = DateTime::ParseIso(date + "T12:00:00Z");
    if (!noon) throw std::runtime_error("--date must be YYYY-MM-DD");
    return *noon;
}

Json ReadSave(const std::string& file) {
    // The message for an unreadable file; if there is text but it does not parse, the parser's own
    // message replaces it.
    std::string error = "cannot be read";
    const std::optional<std::string> text = ReadFile(file);
    const std::optional<Json> save = text ? Json::Parse(*text, &error) : std::nullopt;
    if (!save) throw std::runtime_error(fmt::format("{}: {}", file, error));
    return *save;
}

void Print(const Json& answer) {
    fmt::print("{}\n", answer.Dump());
    // Each answer must leave at once: a program on the other end of a pipe may wait for it, and
    // `execv` in Restart would discard whatever is still buffered.
    std::fflush(stdout);
}

// Plays the script line by line against one driver. A restart gives up this object along with the
// process; the next Run rebuilds itself from the Handover.
class Run {
public:
    Run(const Options& options, Script script, std::vector<std::string> commandLine)
        : script_(std::move(script)),
          commandLine_(std::move(commandLine)),
          state_(FromJsonText<Handover>(options.handover).value()),
          realTime_(!options.driver.desktop.serverUrl.empty()) {
        script_.Seek(state_.scriptPosition);
        // Built last, because Complete reads `script_` and `state_` and may fill
        // `temporaryFolder_`.
        driver_.emplace(Complete(options));
    }

    ~Run() {
        // The game ends first, so that it no longer uses the folder when that is removed.
        driver_.reset();
        // Removed by its path, since after a restart `temporaryFolder_` is empty and only the
        // Handover knows the folder.
        if (std::error_code ignored; !state_.temporaryFolder.empty()) remove_all(Path(state_.temporaryFolder), ignored);
    }

    /// A file stops at its first failure; standard input goes on. Returns whether all went well.
    bool ToTheEnd() {
        while (const std::optional<Script::Line> line = script_.Next(WhileWaiting())) {
            if (line->text == "restart") {
                // Answered beforehand, because Restart does not return.
                Print(Json::Object{{"ok", true}, {"faults", Faults()}});
                Restart(script_.Position(), "");
            }
            if (!Execute(*line) && !script_.IsInteractive()) break;
        }
        // Ending the game before the count lets faults from its shutdown fail the run too.
        driver_.reset();
        return !state_.failed && Faults() == 0;
    }

private:
    /// Against a server the game goes on between two lines of standard input, as it would in a player's hands.
    std::function<void()> WhileWaiting() {
        // An empty function: on the virtual clock no frames run while the script waits for input,
        // so timing there cannot alter the result.
        if (!realTime_) return {};
        return [this] { driver_->RunFrames(); };
    }

    int Faults() const { return state_.faults + FaultCount(); }

    DriverOptions Complete(const Options& options) {
        DriverOptions driver = options.driver;
        driver.recordLog = true;
        driver.screenSize = Vec2(options.size[0], options.size[1]);
        // Gives each process its own seed, yet the same one in every repeat of the run: seed 7
        // after two restarts becomes 7 + 2 * 2^32 = 8589934599.
        driver.seed += static_cast<uint64_t>(state_.restarts) << 32;
        // A resumed process still has `--date` and `--save` among its arguments, but must ignore
        // them, or it would set back the clock and the progress made so far.
        if (state_.restarts > 0) {
            driver.start = DateTime::FromTicks(state_.clockTicks, DateTimeKind::Utc);
        } else {
            if (!options.date.empty()) driver.start = NoonOf(options.date);
            if (!options.saveFile.empty()) driver.save = ReadSave(options.saveFile);
            if (driver.desktop.dataFolder.empty()) state_.temporaryFolder = temporaryFolder_.emplace().Location();
        }
        if (!state_.temporaryFolder.empty()) driver.desktop.dataFolder = state_.temporaryFolder;
        if (!state_.carried.empty()) driver.carried = Json::Parse(state_.carried);
        // A command on standard input cannot be read again.
        if (!script_.IsInteractive()) {
            // Next has already moved past the current line, so one is taken off to run the same
            // command again with what it carried. If that line is at position 4, Position() is 5:
            // this resumes at 4, while a plain `restart` resumes at 5.
            driver.restart = [this](const Json& carried) { Restart(script_.Position() - 1, carried.Dump()); };
        }
        return driver;
    }

    bool Execute(const Script::Line& line) {
        Json answer = driver_->Execute(line.text);
        answer.Set("faults", Faults());
        const bool ok = answer["ok"].AsBool();
        if (!ok) answer.Set("command", line.place.empty() ? line.text : line.place + ": " + line.text);
        // Later successes do not clear this, and the Handover takes it across restarts.
        state_.failed |= !ok;
        Print(answer);
        // Checked after printing, so that the answer is out before the process ends.
        if (driver_->HasStalled()) Abandon();
        return ok;
    }

    /// Ends the process without ending the game, whose end would wait for the worker that never came back.
    [[noreturn]] void Abandon() {
        // `_Exit` runs no destructors and flushes no streams, so both the folder and the buffers
        // are seen to by hand.
        if (std::error_code ignored; !state_.temporaryFolder.empty()) remove_all(Path(state_.temporaryFolder), ignored);
        std::fflush(nullptr);
        std::_Exit(1);
    }

    /// Replaces the process, so that nothing gets the chance to save or tidy up. The next one goes on with the
    /// script's line at that position.
    [[noreturn]] void Restart(size_t scriptPosition, std::string carried) {
        Handover next = state_;
        ++next.restarts;
        next.scriptPosition = scriptPosition;
        // Read from the live driver, so Restart may only be called while there is one.
        next.clockTicks = driver_->GetClock().UtcNow().Ticks();
        next.faults = Faults();
        next.carried = std::move(carried);

        std::vector<std::string> arguments = commandLine_;
        // The last two arguments of a resumed process are the option and JSON that the previous
        // restart added; dropping them keeps just one pair.
        if (state_.restarts > 0) arguments.resize(arguments.size() - 2);
        arguments.insert(arguments.end(), {std::string(kResumeOption), ToJsonText(next)});
        // `execv` wants a null-terminated array. The pointers lead into `arguments`, which must
        // not change from here on.
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // This link leads to the running program whatever `argv[0]` says. The call returns only
        // when it fails, which is when the throw is reached.
        execv("/proc/self/exe", pointers.data());
        throw std::system_error(errno, std::generic_category(), "Cannot restart");
    }

    Script script_;
    std::vector<std::string> commandLine_;
    Handover state_;
    bool realTime_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::optional<Driver> driver_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Runs Strivix without a window, on a virtual clock, driven by a script.");
    AddOptions(app, options);
    try {
        const std::vector<std::string> given(argv + 1, argv + argc);
        // The first pass is there to learn the script's name, as the script may hold options of
        // its own.
        Parse(app, given);
        Script script(options.script);
        std::vector<std::string> all = script.Options();  // The command line has the last word.
        all.insert(all.end(), given.begin(), given.end());
        Parse(app, all);
        if (options.verbose) {
            SetLogLevel(LogLevel::Info);
            XDebug::AddAllMasks();
        }
        // Run gets the original arguments, program name included, rather than `all`: the next
        // process reads the script's options again itself.
        return Run(options, std::move(script), {argv, argv + argc}).ToTheEnd() ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // Caught ahead of std::exception, its base class, so that `--help` prints the help and
        // gives CLI11's exit code.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
