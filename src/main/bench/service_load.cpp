// The service's yardstick: many players at once, over HTTPS on loopback, each keeping its connection.
#include "main/bench/service_load.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "platform/client/http_connection.h"
#include "protocol/accounts.h"
#include "protocol/data.h"
#include "protocol/leaderboards.h"

namespace strivix::bench {
namespace {

using Clock = std::chrono::steady_clock;
using protocol::HttpRequest;

constexpr int kPlayers = 50;
constexpr std::chrono::seconds kPhaseLength{5};
constexpr int kMostRequestsEach = 200'000;  // a phase ends by itself even on a clock that stands still
constexpr std::size_t kSaveBytes = 4096;

/// strivix-server in a process of its own, on a free loopback port; stopped with SIGTERM when this object goes.
class ServiceProcess {
public:
    ServiceProcess(const std::string& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0"});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int output[2];
        if (pipe(output) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start " + program);
        if (pid_ == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execv(argv[0], argv.data());
            _exit(EXIT_FAILURE);
        }
        close(output[1]);
        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        if (!line.starts_with("Listening on ")) throw std::runtime_error(program + " did not start");
        url_ = line.substr(line.rfind(' ') + 1);
    }

    ~ServiceProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    const std::string& Url() const { return url_; }

    /// The CPU that the service has spent so far, in seconds, on all its threads.
    double CpuSeconds() const {
        const std::string stat = engine::ReadFile(fmt::format("/proc/{}/stat", pid_)).value_or("");
        // After the program's name, which ends at the last ')', utime and stime are the 12th and 13th fields.
        const std::vector<std::string> fields =
            engine::Split(stat.substr(stat.rfind(')') + 1), ' ', engine::EmptyPieces::Drop);
        if (fields.size() < 13) return 0;
        return static_cast<double>(std::stoll(fields[11]) + std::stoll(fields[12])) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = 0;
    std::string url_;
};

struct Player {
    std::string customId;
    std::string token;
};

template <protocol::Operation Request>
HttpRequest Post(const Request& request, const std::string& token = {}) {
    return {.method = protocol::Method::Post,
            .path = fmt::format("{}{}", protocol::kApiPrefix, Request::kName),
            .sessionToken = token,
            .body = engine::ToJsonText(request)};
}

struct Load {
    std::string name;
    std::function<HttpRequest(const Player&)> request;
};

struct Figures {
    double perSecond = 0;
    double p50 = 0, p99 = 0;              // milliseconds
    double serverCpu = 0, clientCpu = 0;  // milliseconds an answer
    int failures = 0;
};

/// The CPU that this process has spent so far, in seconds: the clients'.
double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class Bench {
public:
    Bench(std::string url, std::string certificate) : url_(std::move(url)), certificate_(std::move(certificate)) {}

    /// Each player logs in, and stands on the board `goals` with a score of its own.
    std::vector<Player> Enrol() const {
        std::vector<Player> players(kPlayers);
        platform::HttpConnection connection({url_, certificate_});
        for (int i = 0; i < kPlayers; ++i) {
            Player& player = players[i];
            player.customId = fmt::format("bench-player-{}", i);
            const protocol::HttpResponse login =
                connection.Send(Post(protocol::LoginWithCustomId{player.customId, true}));
            const auto result = engine::FromJsonText<protocol::LoginResult>(login.body);
            if (!login.Ok() || !result) throw std::runtime_error("the service refused a login: " + login.body);
            player.token = result->sessionToken;
            const protocol::UpdateStatistics score{{{"goals", 10 * i}}};
            if (!connection.Send(Post(score, player.token)).Ok())
                throw std::runtime_error("the service refused a score");
        }
        return players;
    }

    /// Every player sends the load's request, again and again, on one connection of its own, for a while. Each comes
    /// from a loopback address of its own, as players come from addresses of their own, which the service shares its
    /// workers among.
    Figures Measure(const std::vector<Player>& players, const Load& load, const ServiceProcess& service) const {
        std::vector<std::vector<double>> latencies(players.size());
        std::atomic<int> failures = 0;
        std::latch ready(std::ssize(players) + 1);
        std::atomic<Clock::time_point> end{Clock::time_point::max()};
        double serverCpu = 0, clientCpu = 0;
        {
            std::vector<std::jthread> clients;
            for (std::size_t i = 0; i < players.size(); ++i) {
                clients.emplace_back([&, i] {
                    platform::HttpConnection connection({url_, certificate_, SourceOf(i)});
                    const HttpRequest request = load.request(players[i]);
                    connection.Send({.path = std::string(protocol::kHealthPath)});  // opens the connection
                    ready.arrive_and_wait();
                    for (int round = 0; round < kMostRequestsEach && Clock::now() < end.load(); ++round) {
                        const auto start = Clock::now();
                        const bool ok = connection.Send(request).Ok();
                        latencies[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                        if (!ok) ++failures;
                    }
                });
            }
            ready.arrive_and_wait();
            serverCpu = -service.CpuSeconds();
            clientCpu = -OwnCpuSeconds();
            end = Clock::now() + kPhaseLength;
        }
        serverCpu += service.CpuSeconds();
        clientCpu += OwnCpuSeconds();
        std::vector<double> all;
        for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
        std::ranges::sort(all);
        const auto at = [&](double fraction) {
            return all.empty() ? 0 : all[std::size_t(fraction * (all.size() - 1))];
        };
        const auto perAnswer = [&](double seconds) { return all.empty() ? 0 : 1000 * seconds / std::ssize(all); };
        return {.perSecond = static_cast<double>(all.size()) / std::chrono::duration<double>(kPhaseLength).count(),
                .p50 = at(0.50),
                .p99 = at(0.99),
                .serverCpu = perAnswer(serverCpu),
                .clientCpu = perAnswer(clientCpu),
                .failures = failures.load()};
    }

private:
    static std::string SourceOf(std::size_t player) {
        return fmt::format("127.0.{}.{}", 1 + player / 250, 1 + player % 250);
    }

    std::string url_;
    std::string certificate_;
};

}  // namespace

int MeasureService(const std::string& serverProgram) {
    const engine::TemporaryFolder folder;
    const std::string certificate = folder / "cert.pem";
    const std::string key = folder / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=bench "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    const ServiceProcess service(serverProgram, {"--data", folder / "data", "--cert", certificate, "--key", key});
    const Bench bench(service.Url(), certificate);
    const std::vector<Player> players = bench.Enrol();

    const std::string save(kSaveBytes, 's');
    // Logins come last: each one retires one of the player's older tokens.
    const std::vector<Load> loads{
        // What the connections and HTTPS cost without the database: the ceiling for the others.
        {"health (GET /health)", [](const Player&) { return HttpRequest{.path = std::string(protocol::kHealthPath)}; }},
        {"save (UpdateUserData, 4 KiB)",
         [&](const Player& player) { return Post(protocol::UpdateUserData{.data = {{"save", save}}}, player.token); }},
        {"board read (GetLeaderboard goals)",
         [](const Player& player) { return Post(protocol::GetLeaderboard{"goals"}, player.token); }},
        {"board read (GetLeaderboard MMR)",
         [](const Player& player) {
             return Post(protocol::GetLeaderboard{std::string(protocol::kRatingStatistic)}, player.token);
         }},
        {"login (LoginWithCustomId)",
         [](const Player& player) { return Post(protocol::LoginWithCustomId{player.customId, false}); }},
    };
    fmt::print("{} clients over HTTPS on {}, {} s a load, each client on a connection and an address of its own\n",
               kPlayers, service.Url(), kPhaseLength.count());
    // The CPU that an answer cost the service and the clients tells apart what the machine has to spare and what the
    // service asks of it.
    fmt::print("{:<36} {:>10} {:>8} {:>8} {:>11} {:>11} {:>7}\n", "load", "per second", "p50 ms", "p99 ms",
               "server CPU", "client CPU", "failed");
    int failures = 0;
    for (const Load& load : loads) {
        const Figures figures = bench.Measure(players, load, service);
        fmt::print("{:<36} {:>10.0f} {:>8.2f} {:>8.2f} {:>8.3f} ms {:>8.3f} ms {:>7}\n", load.name, figures.perSecond,
                   figures.p50, figures.p99, figures.serverCpu, figures.clientCpu, figures.failures);
        std::fflush(stdout);
        failures += figures.failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace strivix::bench
