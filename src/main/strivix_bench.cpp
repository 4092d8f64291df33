// The real game, played by the scripted player; with `--service`, the service under many players instead. The game has
// statics, so all its benchmarks share one run of it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/i_scene_controller.h"
#include "app/main_application.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "main/bench/service_load.h"
#include "main/driver/driver.h"
#include "main/driver/game_reports.h"

namespace strivix {
namespace {

using namespace engine;

constexpr int kThreeASideLevel = 0;
constexpr int kFramesInASecond = 60;
constexpr double kLongestWait = 600;

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * getpagesize()) / (1 << 20);
}

/// How long this process has run, from the kernel's clock: shared objects and statics count too.
double ProcessAgeSeconds() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    // The name in brackets may hold spaces; the start time is the 22nd field, the 20th after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Run as `strivix-bench --first-frame`: starts the game, draws its first frame and prints the process's age.
int TimeTheFirstFrame() {
    TemporaryFolder data;
    Driver driver({.desktop = {.dataFolder = data.Location(), .locale = "en-GB"}, .save = Json::Object()});
    driver.RunFrames(1);
    driver.Draw();
    gl::ReadPixels(1, 1);
    std::printf("%f\n", ProcessAgeSeconds());
    return engine::FaultCount() == 0 ? 0 : 1;
}

std::string ownPath;

class BenchGame {
public:
    static BenchGame& Get() { return *instance_; }

    BenchGame() : driver_({.desktop = {.dataFolder = data_.Location(), .locale = "en-GB"}, .save = Json::Object()}) {
        instance_ = this;
        Do("until Dashboard");
        Do("autoplay on");
    }

    void Do(std::string_view command) {
        const Json answer = driver_.Execute(command);
        if (!answer["ok"].AsBool()) throw CommandFailure(answer["error"].AsString());
    }

    double TimeFrames(int count) {
        return SecondsOf([&] { driver_.RunFrames(count); });
    }

    /// Returns how long the scene and its environment took to load.
    double StartMatch() {
        double load = SecondsOf([&] { Do("play-level " + std::to_string(kThreeASideLevel)); });
        load += TimeNextLoad();
        while (!MatchReport()["playing"].AsBool()) {
            Do("tap-if Skip");
            Do("wait 0.25");
        }
        return load;
    }

    double TimeNextLoad() {
        driver_.RunUntil([] { return Scenes::IsLoading(); }, kLongestWait);
        double seconds = 0;
        while (Scenes::IsLoading()) seconds += TimeFrames(1);
        return seconds;
    }

    /// Sees to it that the ball is in play, or about to be.
    void KeepPlaying() {
        const Json match = MatchReport();
        if (match["ball"].IsNull() || match["over"].AsBool()) StartMatch();
    }

    void PlayToTheWhistle() {
        StartMatch();
        Do("until-true match /over == true " + std::to_string(kLongestWait));
    }

    Driver& GetDriver() { return driver_; }

private:
    static inline BenchGame* instance_ = nullptr;

    TemporaryFolder data_;
    Driver driver_;
};

void Match3v3(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame::Get().KeepPlaying();
        state.SetIterationTime(BenchGame::Get().TimeFrames(kFramesInASecond));
    }
}
BENCHMARK(Match3v3)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void MatchFrameWork(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        if (times.size() % kFramesInASecond == 0) BenchGame::Get().KeepPlaying();
        state.SetIterationTime(times.emplace_back(BenchGame::Get().TimeFrames(1)));
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = 1000 * times[times.size() / 2];
    state.counters["p99.9_ms"] = 1000 * times[times.size() * 999 / 1000];
}
BENCHMARK(MatchFrameWork)->UseManualTime()->Iterations(20'000)->Unit(benchmark::kMillisecond);

void LoadGame(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(BenchGame::Get().StartMatch());
}
BENCHMARK(LoadGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void LoadMenu(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame::Get().StartMatch();
        MainApplication::Hub()->getSceneController()->LoadScene("Menu", {}, "MenuReload");
        state.SetIterationTime(BenchGame::Get().TimeNextLoad());
        BenchGame::Get().Do("wait 2");
    }
}
BENCHMARK(LoadMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void MemoryOver50Matches(benchmark::State& state) {
    BenchGame::Get().PlayToTheWhistle();
    state.counters["first_MB"] = ResidentMegabytes();
    for (auto _ : state) BenchGame::Get().PlayToTheWhistle();
    state.counters["last_MB"] = ResidentMegabytes();
}
BENCHMARK(MemoryOver50Matches)->Iterations(50)->Unit(benchmark::kMillisecond);

// In a process of its own, so that its drawing leaves the figures above alone.
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        FILE* child = popen((ownPath + " --first-frame").c_str(), "r");
        double seconds = 0;
        if (child == nullptr || std::fscanf(child, "%lf", &seconds) != 1) state.SkipWithError("no first frame");
        if (child != nullptr && pclose(child) != 0) state.SkipWithError("the game faulted before its first frame");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Last, since drawing brings the graphics driver into memory.
void MatchFrameDrawn(benchmark::State& state) {
    BenchGame& game = BenchGame::Get();
    game.StartMatch();
    game.GetDriver().Draw();
    gl::TakeCounters();
    gl::Counters most;
    for (auto _ : state) {
        game.KeepPlaying();
        state.SetIterationTime(game.TimeFrames(2) + SecondsOf([&] {
                                   game.GetDriver().Draw();
                                   gl::ReadPixels(1, 1);  // Waits for the drawing to end.
                               }));
        const gl::Counters counters = gl::TakeCounters();
        most = {std::max(most.drawCalls, counters.drawCalls), std::max(most.triangles, counters.triangles)};
    }
    state.counters["most_draw_calls"] = most.drawCalls;
    state.counters["most_triangles"] = most.triangles;
}
BENCHMARK(MatchFrameDrawn)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strivix

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--first-frame") return strivix::TimeTheFirstFrame();
    strivix::ownPath = std::filesystem::canonical("/proc/self/exe").string();
    // `--service [PROGRAM]`: the service under load, by default the strivix-server beside this program.
    if (argc >= 2 && std::string_view(argv[1]) == "--service") {
        const std::filesystem::path beside = std::filesystem::path(strivix::ownPath).replace_filename("strivix-server");
        return strivix::bench::MeasureService(argc > 2 ? argv[2] : beside.string());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    strivix::BenchGame game;
    benchmark::RunSpecifiedBenchmarks();
    return engine::FaultCount() == 0 ? 0 : 1;
}
