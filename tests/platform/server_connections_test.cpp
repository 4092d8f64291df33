// What many machines can do to a public strivix-server's connections over HTTPS. Loopback is all of 127/8, so that
// each address of it stands for a machine of its own: the attackers come from 127.1.x.y, the players from 127.2.x.y.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "processes/tls_client.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::HttpConnection;

constexpr std::size_t kMiB = 1 << 20;
// The service holds 10,000 connections where the system lets it open enough files, and 40 addresses with 255 each
// are more than that. Here it may open a quarter as many, so that it holds 2,500 beside the 64 files that it keeps
// for itself, and 40 addresses come with 64 each: again 102 % of its places, the same attack in a quarter of the time.
constexpr int kPlaces = 2'500;
constexpr int kServerFiles = kPlaces + 64;
constexpr int kMachines = 40, kPerMachine = 64;
constexpr double kScale = kPlaces / 10'000.0;
constexpr std::string_view kHealth = "GET /health HTTP/1.1\r\nHost: service\r\n\r\n";

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

std::string AttackerAddress(int machine) {
    return fmt::format("127.1.{}.{}", machine / 200, 1 + machine % 200);
}

std::string PlayerAddress(int player) {
    return fmt::format("127.2.{}.{}", player / 200, 1 + player % 200);
}

class ServerConnectionsTest : public testing::Test {
protected:
    ServerConnectionsTest() {
        // The attackers' connections are this process's files.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        openFiles = files.rlim_cur;
    }

    /// A server with the places of `kPlaces` connections.
    ServerProcess Server() const { return ServerProcess(Arguments(), ServerProcess::Errors::Shown, kServerFiles); }

    /// Has a few players served, so that what the server's threads keep for good once they have served is not
    /// counted as the attack's.
    static void ServeAFew(const ServerProcess& server) {
        for (int player = 0; player < 4; ++player) {
            TlsClient client(server.Url(), PlayerAddress(player));
            ASSERT_TRUE(client.Send(kHealth)) << client.Failure();
            EXPECT_EQ(client.Read().status, kHttpOk);
        }
    }

    std::vector<std::string> Arguments() const {
        std::vector<std::string> arguments{"--data", folder / "data", "--content", folder.Location()};
        std::ranges::copy(tls.Arguments(), std::back_inserter(arguments));
        return arguments;
    }

    /// Opens `perMachine` connections from each of `machines` attackers' addresses, several at once, and has each
    /// ask for `/health` at once and then every `kPoll`, as a client that polls does, until all are open.
    std::vector<TlsClient> Flood(const std::string& url, int machines, int perMachine) {
        constexpr int kThreads = 8;
        constexpr auto kPoll = 20s;
        std::vector<std::vector<TlsClient>> opened(kThreads);
        {
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < kThreads; ++thread) {
                threads.emplace_back([&, thread] {
                    std::vector<TlsClient>& mine = opened[thread];
                    auto polled = Clock::now();
                    for (int machine = thread; machine < machines; machine += kThreads) {
                        for (int i = 0; i < perMachine; ++i) {
                            TlsClient& client = mine.emplace_back(url, AttackerAddress(machine));
                            if (client.Connected() && client.Send(kHealth)) client.Read();
                            // Those opened first would otherwise fall silent for longer than a poller does.
                            if (Clock::now() - polled < kPoll / 2) continue;
                            polled = Clock::now();
                            for (TlsClient& other : mine) {
                                if (other.Send(kHealth)) other.Read();
                            }
                        }
                    }
                });
            }
        }
        std::vector<TlsClient> all;
        for (auto& some : opened) std::ranges::move(some, std::back_inserter(all));
        return all;
    }

    engine::TemporaryFolder folder;
    const TestCertificate tls{folder.Location()};
    rlim_t openFiles = 0;
};

// Forty addresses keep more connections open than the service has places, and poll on them: a newcomer from an
// address that holds none still gets in, by the place of an idle connection of the address that holds the most, within
// two seconds; on a machine so slow that a first answer takes more than a fifth of that with nobody else connected,
// within five such answers.
TEST_F(ServerConnectionsTest, FortyAddressesKeepingTheirConnectionsLeaveRoomForNewcomers) {
    constexpr int kNewcomers = 5;
    constexpr int kAnswersOfPatience = 5;
    if (openFiles < kMachines * kPerMachine + 100)
        GTEST_SKIP() << "this process may open only " << openFiles << " files";
    const ServerProcess server = Server();
    // How long a newcomer's handshake and first answer take, here and now, with nobody else connected.
    const auto firstAnswer = [&](int player, std::chrono::milliseconds patience) {
        const auto start = Clock::now();
        TlsClient newcomer(server.Url(), PlayerAddress(player), {}, patience);
        const bool sent = newcomer.Connected() && newcomer.Send(kHealth, patience);
        const int status = sent ? newcomer.Read(patience).status : 0;
        EXPECT_EQ(status, kHttpOk) << "newcomer " << player << ": " << newcomer.Failure();
        return status == kHttpOk ? Clock::now() - start : Clock::duration::max();
    };
    Clock::duration quiet{};
    for (int player = kNewcomers; player < 2 * kNewcomers; ++player) quiet = std::max(quiet, firstAnswer(player, 10s));
    ASSERT_NE(quiet, Clock::duration::max());
    const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max<Clock::duration>(2s, kAnswersOfPatience * quiet));

    const std::vector<TlsClient> flood = Flood(server.Url(), kMachines, kPerMachine);
    int newcomersAnswered = 0;
    for (int player = 0; player < kNewcomers; ++player) {
        const auto took = firstAnswer(player, patience);
        EXPECT_LT(took, patience) << "newcomer " << player << " took " << Seconds(took) << " s, and " << Seconds(quiet)
                                  << " s at most with nobody else connected";
        newcomersAnswered += took < patience;
    }
    EXPECT_EQ(newcomersAnswered, kNewcomers);
}

// Connections that close give their memory back, however many there were and however often they come.
TEST_F(ServerConnectionsTest, ClosedConnectionsGiveTheirMemoryBack) {
    constexpr int kWaves = 2;
    // A quarter of the 64 MiB allowed to the whole attack, and 8 MiB that a service keeps once all its threads have
    // served: their stacks and caches. Beyond those, what stays is about 5 KiB for each connection that was open at
    // once, in pages that small records still in use keep from being handed back.
    constexpr auto kAllowed = static_cast<std::size_t>(64 * kMiB * kScale) + 8 * kMiB;
    constexpr auto kPatience = 5s;
    if (kSanitized) GTEST_SKIP() << "the sanitizer keeps what is freed";
    if (openFiles < kMachines * kPerMachine + 100)
        GTEST_SKIP() << "this process may open only " << openFiles << " files";
    const ServerProcess server = Server();
    ServeAFew(server);
    const std::size_t before = server.MemoryInUse().resident;
    for (int wave = 0; wave < kWaves; ++wave) {
        std::size_t open = 0;
        {
            const std::vector<TlsClient> flood = Flood(server.Url(), kMachines, kPerMachine);
            open = server.MemoryInUse().resident;
        }
        std::size_t after = server.MemoryInUse().resident;
        for (const auto deadline = Clock::now() + kPatience; after > before + kAllowed && Clock::now() < deadline;) {
            std::this_thread::sleep_for(100ms);
            after = server.MemoryInUse().resident;
        }
        std::cout << "wave " << wave << ": " << before / kMiB << " MiB before, " << open / kMiB << " MiB open, "
                  << after / kMiB << " MiB after\n";
        EXPECT_LE(after, before + kAllowed) << "wave " << wave << ": " << before / kMiB << " MiB before, "
                                            << open / kMiB << " MiB open, " << after / kMiB << " MiB after";
    }
}

/// A TCP connection from `from` that sends the first 43 bytes of a TLS ClientHello and stalls.
class HalfDoneHandshake {
public:
    HalfDoneHandshake(const std::string& url, const std::string& from) {
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        const sockaddr_in target{
            .sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        // A record of 200 bytes, of which the header, the message's start, the version and the random come.
        std::array<unsigned char, 43> hello{0x16, 0x03, 0x01, 0x00, 0xc8, 0x01, 0x00, 0x00, 0xc4, 0x03, 0x03};
        sent_ = bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0 &&
                send(socket_, hello.data(), hello.size(), MSG_NOSIGNAL) == std::ssize(hello);
    }
    ~HalfDoneHandshake() {
        if (socket_ >= 0) close(socket_);
    }
    HalfDoneHandshake(HalfDoneHandshake&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), sent_(other.sent_) {}
    HalfDoneHandshake& operator=(HalfDoneHandshake&&) = delete;

    bool Sent() const { return sent_; }

private:
    int socket_ = -1;
    bool sent_ = false;
};

// What a connection over TLS costs the service: one that begins a handshake and stalls holds only what it sent until
// its first record is whole, and one kept between requests holds OpenSSL's state of its keys and little more. So a
// machine of 1 GB holds its places full, of either.
TEST_F(ServerConnectionsTest, HalfDoneHandshakesAndKeptConnectionsCostLittle) {
    constexpr int kPerMachine = 60;  // 2,400 connections, within the places
    constexpr std::size_t kMostEach = 48 << 10;
    if (kSanitized) GTEST_SKIP() << "the sanitizer keeps what is freed";
    if (openFiles < kMachines * kPerMachine + 100)
        GTEST_SKIP() << "this process may open only " << openFiles << " files";
    const ServerProcess server = Server();
    ServeAFew(server);
    // The handshakes must be measured within their deadline of five seconds.
    std::size_t before = server.MemoryInUse().resident;
    {
        std::vector<HalfDoneHandshake> stalled;
        for (int machine = 0; machine < kMachines; ++machine) {
            for (int i = 0; i < kPerMachine; ++i) {
                ASSERT_TRUE(stalled.emplace_back(server.Url(), AttackerAddress(machine)).Sent());
            }
        }
        std::this_thread::sleep_for(1s);
        const std::size_t each = (server.MemoryInUse().resident - before) / stalled.size();
        std::cout << "a half-done handshake costs " << each / 1024 << " KiB\n";
        EXPECT_LE(each, kMostEach);
    }
    std::this_thread::sleep_for(2s);  // until the memory of those closed has gone back
    before = server.MemoryInUse().resident;
    const std::vector<TlsClient> kept = Flood(server.Url(), kMachines, kPerMachine);
    ASSERT_TRUE(std::ranges::all_of(kept, &TlsClient::Connected));
    const std::size_t each = (server.MemoryInUse().resident - before) / kept.size();
    std::cout << "a kept connection costs " << each / 1024 << " KiB\n";
    EXPECT_LE(each, kMostEach);
}

std::string Post(std::string_view operation, std::string_view token, std::string_view body) {
    return fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: service\r\nAuthorization: Bearer {}\r\n"
        "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
        operation, token, body.size(), body);
}

// Readers that ask for a large answer and then read nothing lose their places as soon as they fall below a pace
// that any player's link keeps, so that others' large reads are answered.
TEST_F(ServerConnectionsTest, StalledReadersOfLargeAnswersLoseTheirPlaces) {
    constexpr int kStalled = 64, kStallingMachines = 8;
    constexpr auto kPatience = 20s;
    const ServerProcess server(Arguments());
    HttpConnection connection({server.Url(), tls.certificate});
    const ServiceCaller owner = ServiceCaller::LoggedIn(connection, "owner");
    const std::string value(1'000'000, 'v');
    for (const auto& keys : {"ab", "cd"}) {
        std::map<std::string, std::string> data;
        for (const char* key = keys; *key != '\0'; ++key) data[std::string(1, *key)] = value;
        ASSERT_TRUE(owner.Send(UpdateUserData{.data = data, .permission = DataPermission::Public}).Ok());
    }
    const std::string read = Post("GetUserData", owner.token, R"({"keys": ["a", "b", "c", "d"]})");

    std::vector<TlsClient> stalled;
    for (int i = 0; i < kStalled; ++i) {
        TlsClient& client = stalled.emplace_back(server.Url(), AttackerAddress(i % kStallingMachines));
        const int small = 4096;
        setsockopt(client.Socket(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        ASSERT_TRUE(client.Send(read)) << client.Failure();
    }
    std::this_thread::sleep_for(1s);
    const auto start = Clock::now();
    int refused = 0;
    TlsClient::Answer answer;
    while (Clock::now() - start < kPatience) {
        TlsClient player(server.Url(), PlayerAddress(0));
        if (player.Send(read)) answer = player.Read(10s);
        if (answer.status != kHttpUnavailable) break;
        ++refused;
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_EQ(answer.status, kHttpOk) << "refused " << refused << " times in " << Seconds(Clock::now() - start) << " s";
    EXPECT_GT(answer.body.size(), 4 * value.size());
    std::cout << "answered after " << Seconds(Clock::now() - start) << " s and " << refused << " refusals\n";
}

/// Connections that are never idle: each trickles a small body, a byte every two seconds, so that it ends inside the
/// request's deadline, and sends the first byte of its next request with the body's last. One that is closed opens
/// again at once, as long as the attack lasts.
class Chains {
public:
    Chains(const std::string& url, int machines, int perMachine) {
        for (int thread = 0; thread < kThreads; ++thread) {
            threads_.emplace_back([this, url, machines, perMachine, thread](std::stop_token stop) {
                std::vector<Chain> mine;
                for (int machine = thread; machine < machines; machine += kThreads) {
                    for (int i = 0; i < perMachine; ++i) mine.push_back({.from = AttackerAddress(machine)});
                }
                while (!stop.stop_requested()) {
                    const auto round = Clock::now();
                    for (Chain& chain : mine) {
                        if (stop.stop_requested()) break;
                        Step(url, chain);
                    }
                    std::this_thread::sleep_until(round + kTrickle);
                }
            });
        }
    }

    /// How many are open now, as far as their clients know.
    int Open() const { return open_; }

private:
    static constexpr int kThreads = 8;
    static constexpr auto kTrickle = 2s;
    static constexpr int kTrickled = 5;  // bytes of the body, each one trickle after the last
    static constexpr int kBody = 1000;

    struct Chain {
        std::string from;
        std::optional<TlsClient> client{};
        int stage = 0;
    };

    void Step(const std::string& url, Chain& chain) {
        static const std::string kHead = fmt::format(
            "OST /api/GetTime HTTP/1.1\r\nHost: service\r\nContent-Type: application/json\r\nContent-Length: "
            "{}\r\n\r\n{{",
            kBody);
        static const std::string kEnd = std::string(kBody - 2 - kTrickled, ' ') + "}P";
        bool alive = false;
        if (!chain.client) {
            chain.client.emplace(url, chain.from, TlsOffer{}, 2s);
            alive = chain.client->Connected() && chain.client->Send("P" + kHead, 1s);
            open_ += alive;
            chain.stage = 0;
        } else if (chain.stage < kTrickled) {
            alive = chain.client->Send(" ", 1s);
            ++chain.stage;
        } else {
            alive = chain.client->Send(kEnd, 1s) && chain.client->Read(2s).status != 0 && chain.client->Send(kHead, 1s);
            chain.stage = 0;
        }
        if (!alive) {
            if (chain.client->Connected()) --open_;
            chain.client.reset();
        }
    }

    std::atomic<int> open_ = 0;
    std::vector<std::jthread> threads_;
};

// Forty addresses hold more connections than the service has places, and none of them is ever idle: each trickles a
// body and begins its next request with the body's last byte. Yet newcomers get in, each by the place of the
// connection of the address that holds the most that has waited longest on its client, and each logs in, saves and
// reads a board within five seconds.
TEST_F(ServerConnectionsTest, ConnectionsThatNeverRestLeaveRoomForNewcomers) {
    constexpr int kNewcomers = 20;
    constexpr auto kPatience = 5s;
    if (openFiles < kMachines * kPerMachine + 100)
        GTEST_SKIP() << "this process may open only " << openFiles << " files";
    const ServerProcess server = Server();
    const Chains chains(server.Url(), kMachines, kPerMachine);
    for (const auto until = Clock::now() + 30s; chains.Open() < kPlaces && Clock::now() < until;)
        std::this_thread::sleep_for(100ms);
    std::cout << chains.Open() << " connections that never rest are open\n";
    // The places were full, and the attackers' bodies are under way.
    std::this_thread::sleep_for(3s);

    int served = 0;
    Clock::duration slowest{};
    for (int player = 0; player < kNewcomers; ++player) {
        const auto start = Clock::now();
        const auto left = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(kPatience - (Clock::now() - start));
        };
        TlsClient newcomer(server.Url(), PlayerAddress(player), {}, kPatience);
        const auto call = [&](std::string_view operation, std::string_view token, std::string_view body) {
            return newcomer.Connected() && newcomer.Send(Post(operation, token, body), left()) ? newcomer.Read(left())
                                                                                               : TlsClient::Answer{};
        };
        const TlsClient::Answer login = call(
            "LoginWithCustomId", "", fmt::format(R"({{"customId": "newcomer {}", "createAccount": true}})", player));
        const auto token = engine::FromJsonText<LoginResult>(login.body).value_or(LoginResult{}).sessionToken;
        const bool saved = call("UpdateUserData", token, R"({"data": {"save": "1"}})").status == kHttpOk;
        const bool read = call("GetLeaderboard", token, R"({"statistic": "goals"})").status == kHttpOk;
        const auto took = Clock::now() - start;
        EXPECT_TRUE(login.status == kHttpOk && saved && read && took < kPatience)
            << "newcomer " << player << ": login " << login.status << ", saved " << saved << ", read " << read
            << ", after " << Seconds(took) << " s; " << newcomer.Failure();
        served += login.status == kHttpOk && saved && read && took < kPatience;
        slowest = std::max(slowest, took);
    }
    std::cout << served << " of " << kNewcomers << " newcomers served, the slowest in " << Seconds(slowest) << " s\n";
    EXPECT_EQ(served, kNewcomers);
}

// A body larger than the service takes is answered with 413 while it is still arriving, and the service reads and
// drops the rest, so that a client on a link of a few megabits finds the answer instead of a broken connection.
TEST_F(ServerConnectionsTest, OversizedBodiesGetTheirRefusal) {
    constexpr int kSenders = 8;
    constexpr std::size_t kBody = 3'000'000, kPiece = 64 << 10;
    constexpr auto kPause = 80ms;  // 3 MB in about 4 s
    const ServerProcess server(Arguments());
    const std::string request = fmt::format(
        "POST /api/UpdateUserData HTTP/1.1\r\nHost: service\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{{\"data\": {{\"a\": \"{:x<{}}\"}}}}",
        kBody, "", kBody - 17);
    // What an HTTP client sees: whether its request went out whole, and then the answer's status.
    std::vector<std::pair<bool, int>> seen(kSenders);
    {
        std::vector<std::jthread> senders;
        for (int i = 0; i < kSenders; ++i) {
            senders.emplace_back([&, i] {
                TlsClient client(server.Url(), AttackerAddress(i));
                bool sent = client.Connected();
                for (std::size_t at = 0; sent && at < request.size(); at += kPiece) {
                    sent = client.Send(std::string_view(request).substr(at, kPiece));
                    std::this_thread::sleep_for(kPause);
                }
                seen[i] = {sent, sent ? client.Read().status : 0};
            });
        }
    }
    EXPECT_THAT(seen, testing::Each(std::pair(true, kHttpTooLarge)));
}

struct Handshake {
    std::string name;
    TlsOffer offer;
    bool accepted = false;
};

// TLS 1.3, and TLS 1.2 with only the suites that seal each record (AEAD) and agree on a new key for each connection.
TEST_F(ServerConnectionsTest, OffersOnlySuitesThatSealAndForgetTheirKeys) {
    const std::vector<Handshake> handshakes = {
        {"TLS 1.3", {}, true},
        {"TLS 1.2 with AES-GCM", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256"}, true},
        {"TLS 1.2 with ChaCha20-Poly1305", {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305"}, true},
        {"TLS 1.2 with only CBC suites",
         {TLS1_2_VERSION,
          "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA:ECDHE-ECDSA-AES128-SHA256:"
          "ECDHE-ECDSA-AES256-SHA384"},
         false},
    };
    const ServerProcess server(Arguments());
    for (const Handshake& handshake : handshakes) {
        TlsClient client(server.Url(), PlayerAddress(0), handshake.offer);
        EXPECT_EQ(client.Connected(), handshake.accepted) << handshake.name << ": " << client.Failure();
        if (client.Connected()) {
            EXPECT_TRUE(client.Send(kHealth));
            EXPECT_EQ(client.Read().status, kHttpOk) << handshake.name;
        }
    }
}

}  // namespace
}  // namespace strivix
