// What clients that ask without pause do to everyone else on a public strivix-server, one row of the table at the end
// for each. Loopback is all of 127/8, so each flooding address is an address of its own there; the players come from
// 127.0.0.1.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "protocol/leaderboards.h"
#include "support/named_case.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using namespace protocol;
using platform::HttpConnection;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kBoard = "goals";

/// The source address of the flood's `n`th address, from 127.0.1.1 on.
std::string FloodAddress(int n) {
    return fmt::format("127.0.{}.{}", 1 + n / 250, 1 + n % 250);
}

template <Operation Request>
std::string RawRequest(const Request& request, std::string_view token = {}) {
    const std::string body = engine::ToJsonText(request);
    const std::string authorization = token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token);
    return fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: service\r\n{}Content-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        Request::kName, authorization, body.size(), body);
}

/// Connections that each send their request again as soon as its answer has come, from a thread of their own, until
/// the flood ends. A connection that the server closes is opened again at once, as an attacker would.
class Flood {
public:
    struct Stream {
        std::string from;
        std::string request;
    };

    Flood(const std::string& url, std::vector<Stream> streams)
        : port_(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))), streams_(std::move(streams)) {
        RaiseFileLimit(streams_.size() + 256);
        connections_.resize(streams_.size());
        for (std::size_t i = 0; i < streams_.size(); ++i) Open(i);
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Flood() {
        thread_.request_stop();
        thread_.join();
        for (const Connection& connection : connections_) close(connection.socket);
    }

    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    int Answered(int status) {
        const std::scoped_lock lock(mutex_);
        return answers_[status];
    }

    /// How many of the streams have had an answer of `status`.
    int StreamsAnswered(int status) {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(std::ranges::count_if(
            streams_, [&](const Stream& stream) { return seen_.contains({&stream - streams_.data(), status}); }));
    }

    /// Sends no more requests, and returns once those that were sent are answered.
    void Pause() {
        paused_ = true;
        Await([&] { return sending_ == 0; }, 10s);
    }
    void Resume() { paused_ = false; }
    /// How many connections have a request that is not yet answered.
    int Sending() const { return sending_; }

    /// Waits at most `patience` until `done` holds.
    template <class Condition>
    bool Await(Condition done, Clock::duration patience) {
        for (const auto until = Clock::now() + patience; Clock::now() < until; std::this_thread::sleep_for(20ms)) {
            if (done()) return true;
        }
        return done();
    }

private:
    struct Connection {
        int socket = -1;
        std::size_t sent = 0;
        std::string received;
    };

    static void RaiseFileLimit(std::size_t files) {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (limit.rlim_cur >= files) return;
        limit.rlim_cur = std::min<rlim_t>(files, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }

    void Open(std::size_t i) {
        Connection& connection = connections_[i];
        if (connection.socket >= 0) close(connection.socket);
        connection = {};
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, streams_[i].from.c_str(), &source.sin_addr);
        const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
            close(socket);
            return;
        }
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        connection.socket = socket;
    }

    void Run(const std::stop_token& stop) {
        std::vector<pollfd> waits(connections_.size());
        while (!stop.stop_requested()) {
            int sending = 0;
            for (std::size_t i = 0; i < connections_.size(); ++i) {
                if (connections_[i].socket < 0) Open(i);
                const bool begun = connections_[i].sent > 0;
                const bool sent = connections_[i].sent == streams_[i].request.size();
                sending += begun;
                waits[i] = {.fd = begun || !paused_ ? connections_[i].socket : -1,
                            .events = static_cast<short>(sent ? POLLIN : POLLOUT),
                            .revents = 0};
            }
            sending_ = sending;
            if (poll(waits.data(), waits.size(), 50) <= 0) continue;
            for (std::size_t i = 0; i < connections_.size(); ++i) {
                if (waits[i].revents != 0) Step(i);
            }
        }
    }

    void Step(std::size_t i) {
        Connection& connection = connections_[i];
        const std::string& request = streams_[i].request;
        if (connection.sent < request.size()) {
            const ssize_t sent = send(connection.socket, request.data() + connection.sent,
                                      request.size() - connection.sent, MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN) return Open(i);
            connection.sent += std::max<ssize_t>(sent, 0);
            return;
        }
        char bytes[16 << 10];
        const ssize_t received = recv(connection.socket, bytes, sizeof bytes, 0);
        if (received == 0 || (received < 0 && errno != EAGAIN)) return Open(i);
        connection.received.append(bytes, static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        const std::size_t end = connection.received.find("\r\n\r\n");
        if (end == std::string::npos) return;
        const std::string_view head = std::string_view(connection.received).substr(0, end);
        const std::size_t length = head.find("Content-Length: ");
        const std::size_t bodyBytes =
            length == std::string::npos ? 0 : std::stoul(std::string(head.substr(length + 16)));
        if (connection.received.size() < end + 4 + bodyBytes) return;
        const int status = std::stoi(connection.received.substr(9, 3));
        {
            const std::scoped_lock lock(mutex_);
            ++answers_[status];
            seen_.emplace(static_cast<std::ptrdiff_t>(i), status);
        }
        const bool closing = head.find("Connection: close") != std::string::npos;
        connection.received.erase(0, end + 4 + bodyBytes);
        connection.sent = 0;
        if (closing) Open(i);
    }

    const std::uint16_t port_;
    const std::vector<Stream> streams_;
    std::vector<Connection> connections_;
    std::mutex mutex_;
    std::map<int, int> answers_;
    std::set<std::pair<std::ptrdiff_t, int>> seen_;
    std::atomic<bool> paused_ = false;
    std::atomic<int> sending_ = 0;  // connections whose request is not yet answered
    std::jthread thread_;
};

/// Adds how long each of `times` calls took, in milliseconds.
template <class Work>
void Time(int times, Work work, std::vector<double>& took) {
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        work(i);
        took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

class ServerFairnessTest;
using Flooding = NamedCase<ServerFairnessTest>;

class ServerFairnessTest : public testing::TestWithParam<Flooding> {
public:
    ServerFairnessTest() : server({"--data", content / "data", "--content", content.Location()}) {}

    /// Players on the board, so that reading it is the work of a real one; answers the last of them.
    ServiceCaller FillBoard(int players) {
        for (int i = 0;; ++i) {
            ServiceCaller scorer = ServiceCaller::LoggedIn(connection, fmt::format("scorer {}", i));
            scorer.Call(UpdateStatistics{{{std::string(kBoard), 10 * i}}});
            if (i + 1 >= players) return scorer;
        }
    }

    engine::TemporaryFolder content;
    ServerProcess server;
    HttpConnection connection{{server.Url()}};
};

TEST_P(ServerFairnessTest, Holds) {
    GetParam().run(*this);
}

// How quickly a player reads the board while nobody else asks, and while one address reads it on 128 connections
// without pause. The two take turns, so that whatever else the machine does weighs on both alike.
void OneAddressReadingWithoutPause(ServerFairnessTest& test) {
    constexpr int kRounds = 5;
    constexpr int kReads = 40;
    const ServiceCaller flooder = test.FillBoard(50);
    const ServiceCaller player = ServiceCaller::LoggedIn(test.connection, "player");
    const auto read = [&](int) { EXPECT_TRUE(player.Send(GetLeaderboard{std::string(kBoard), 0, 10}).Ok()); };
    Flood flood(test.server.Url(), std::vector<Flood::Stream>(
                                       128, {std::string(FloodAddress(0)),
                                             RawRequest(GetLeaderboard{std::string(kBoard), 0, 10}, flooder.token)}));
    std::vector<double> quiet, flooded;
    for (int round = 0; round < kRounds; ++round) {
        flood.Pause();
        Time(kReads, read, quiet);
        flood.Resume();
        const int before = flood.Answered(kHttpOk);
        ASSERT_TRUE(flood.Await([&] { return flood.Answered(kHttpOk) > before + 500; }, 30s)) << "no flood";
        Time(kReads, read, flooded);
        EXPECT_GT(flood.Sending(), 100) << "the flood did not go on";
    }
    // Its share of the workers still takes cores, which on a busy machine slows every answer a little.
    EXPECT_LT(Median(flooded), 5 * Median(quiet)) << "a read took a median " << Median(flooded)
                                                  << " ms beside the flood and " << Median(quiet) << " ms without it";
}

// Sixty addresses each hold 40 connections, well within their share, and save on each without pause, which is more
// than the database can take and the queue can hold; a player saves, reads and logs in anew, and each of these is
// answered.
void SixtyAddressesWithinTheirShare(ServerFairnessTest& test) {
    constexpr int kAddresses = 60;
    constexpr int kConnectionsEach = 40;
    constexpr int kRounds = 40;
    const ServiceCaller flooder = test.FillBoard(20);
    const ServiceCaller player = ServiceCaller::LoggedIn(test.connection, "player");
    std::vector<Flood::Stream> streams;
    for (int address = 0; address < kAddresses; ++address) {
        for (int i = 0; i < kConnectionsEach; ++i) {
            streams.push_back(
                {FloodAddress(address), RawRequest(UpdateUserData{.data = {{"save", "flood"}}}, flooder.token)});
        }
    }
    Flood flood(test.server.Url(), std::move(streams));
    ASSERT_TRUE(flood.Await([&] { return flood.Answered(kHttpOk) > 1000; }, 30s)) << "the flood was not answered";

    std::map<int, int> refused;
    for (int round = 0; round < kRounds; ++round) {
        for (const HttpResponse& response :
             {player.Save(std::to_string(round)), player.Send(GetLeaderboard{std::string(kBoard), 0, 10}),
              ServiceCaller{test.connection}.Send(LoginWithCustomId{fmt::format("newcomer {}", round), true})}) {
            if (!response.Ok()) ++refused[response.status];
        }
    }
    EXPECT_THAT(refused, testing::IsEmpty()) << "of " << 3 * kRounds << " requests, by status";
    EXPECT_GT(flood.Answered(kHttpUnavailable), 0) << "the flood was never turned away, so it tested nothing";
}

// Two hundred addresses each guess the password of an account of their own without pause, more than the passwords'
// threads can check. The owner of another account logs in every time.
void TwoHundredAddressesGuessing(ServerFairnessTest& test) {
    constexpr int kGuessers = 200;
    constexpr int kLogins = 5;
    const auto email = [](int n) { return fmt::format("guesser{}@example.org", n); };
    std::vector<Flood::Stream> streams;
    for (int n = 0; n < kGuessers; ++n) {
        streams.push_back({FloodAddress(n), RawRequest(LoginWithEmail{email(n), "a guess"})});
    }
    {
        std::vector<std::jthread> linking;
        for (int thread = 0; thread < 4; ++thread) {
            linking.emplace_back([&, thread] {
                for (int n = thread; n < kGuessers; n += 4) {
                    // Each made by its guesser: one address makes only so many accounts.
                    HttpConnection guesser({.baseUrl = test.server.Url(), .sourceAddress = FloodAddress(n)});
                    ServiceCaller::LoggedIn(guesser, email(n)).Call(LinkEmail{email(n), "the right one"});
                }
            });
        }
    }
    ServiceCaller::LoggedIn(test.connection, "owner").Call(LinkEmail{"owner@example.org", "the owner's own"});

    Flood flood(test.server.Url(), std::move(streams));
    // Until each address has guessed wrong once, it is not yet known as a guesser.
    EXPECT_TRUE(flood.Await([&] { return flood.StreamsAnswered(kHttpUnauthorized) == kGuessers; }, 60s))
        << flood.StreamsAnswered(kHttpUnauthorized) << " of the addresses have guessed wrong";
    const int guessedBefore = flood.Answered(kHttpUnauthorized);
    std::vector<std::string> refused;
    for (int login = 0; login < kLogins; ++login) {
        const HttpResponse response =
            ServiceCaller{test.connection}.Send(LoginWithEmail{"owner@example.org", "the owner's own"});
        if (!response.Ok()) refused.push_back(response.body);
        std::this_thread::sleep_for(100ms);
    }
    const int guessed = flood.Answered(kHttpUnauthorized) - guessedBefore;
    EXPECT_THAT(refused, testing::IsEmpty());
    EXPECT_GT(guessed, 0) << "the guessing had stopped, so it tested nothing";
}

INSTANTIATE_TEST_SUITE_P(Floods, ServerFairnessTest,
                         testing::Values(Flooding{"OneAddressReadingWithoutPause", OneAddressReadingWithoutPause},
                                         Flooding{"SixtyAddressesWithinTheirShare", SixtyAddressesWithinTheirShare},
                                         Flooding{"TwoHundredAddressesGuessing", TwoHundredAddressesGuessing}),
                         kNameOfCase);

}  // namespace
}  // namespace strivix
