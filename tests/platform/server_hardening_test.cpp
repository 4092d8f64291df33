// What strangers and failing machines do to a public strivix-server, one row of the table at the end for each.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <latch>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/sqlite.h"
#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "protocol/cloud_functions.h"
#include "protocol/leaderboards.h"
#include "support/named_case.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

namespace fs = std::filesystem;
using namespace protocol;
using engine::Json;
using platform::HttpConnection;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The service's own deadlines, and what the test allows on top of them on a busy machine.
constexpr auto kHeaderDeadline = 5s;
constexpr auto kRequestDeadline = 15s;
constexpr auto kLeeway = 3s;
constexpr auto kPromptAnswer = 1s;
constexpr int kConnectionsPerAddress = 256;

// Loopback is all of 127/8: the attackers come from an address of their own, and the players from 127.0.0.1.
constexpr std::string_view kAttackerAddress = "127.0.0.2";

class ServerHardeningTest;
using Attack = NamedCase<ServerHardeningTest>;

class ServerHardeningTest : public testing::TestWithParam<Attack> {
public:
    fs::path DataFolder() const { return dataFolder; }
    fs::path DatabaseFile() const { return dataFolder / "service.db"; }
    fs::path ContentFolder() const { return content.Location(); }
    std::vector<std::string> Arguments() const { return {"--data", dataFolder, "--content", content.Location()}; }

    /// Puts the data folder on a filesystem of its own with room for `bytes`. False where nothing can be mounted.
    bool MountSmallFilesystem(std::size_t bytes) {
        const fs::path point = content / "small";
        fs::create_directory(point);
        if (mount("tmpfs", point.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0) {
            mountError = std::strerror(errno);
            return false;
        }
        mounted = point;
        dataFolder = point / "data";
        return true;
    }
    void MakeSmallFilesystemReadOnly() {
        ASSERT_EQ(mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    }
    std::string CannotMount() const {
        return "no small filesystem can be mounted here (" + mountError + "); this check needs to run as root";
    }

protected:
    ~ServerHardeningTest() override {
        if (!mounted.empty()) umount2(mounted.c_str(), MNT_DETACH);
    }

    engine::TemporaryFolder content;
    fs::path dataFolder = content / "data";
    fs::path mounted;
    std::string mountError;
};

TEST_P(ServerHardeningTest, Holds) {
    GetParam().run(*this);
}

std::string Bytes(const fs::path& file) {
    return engine::ReadFile(file).value_or("(missing)");
}

std::set<fs::path> Listing(const fs::path& folder) {
    std::set<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

int LinesWith(const std::string& text, std::string_view part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
    return count;
}

// Twenty players, each with a save that takes a few pages, from a server that stopped cleanly.
void MakeDatabase(ServerHardeningTest& test) {
    ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    for (int player = 0; player < 20; ++player) {
        ServiceCaller::LoggedIn(connection, std::to_string(player)).Save(fmt::format("{} {:x<9000}", player, ""));
    }
    ASSERT_EQ(server.Stop(SIGTERM), 0);
    ASSERT_FALSE(fs::exists(fs::path(test.DatabaseFile()) += "-wal")) << "the clean stop left a write-ahead log";
}

// Sets a stopped database's schema version as another program might.
void SetSchemaVersion(ServerHardeningTest& test, int version) {
    engine::Database database(test.DatabaseFile());
    database.Execute(fmt::format("PRAGMA user_version = {}", version));
}

// The server refuses to start, says so naming the file, and leaves the folder byte for byte as it was.
void ExpectRefusedAndUntouched(ServerHardeningTest& test, std::string_view because) {
    const std::string before = Bytes(test.DatabaseFile());
    const std::set<fs::path> files = Listing(test.DataFolder());
    const std::string message = ServerProcess::Refusal(test.Arguments());
    EXPECT_THAT(message, testing::HasSubstr(test.DatabaseFile().string()));
    EXPECT_THAT(message, testing::HasSubstr(because));
    EXPECT_TRUE(Bytes(test.DatabaseFile()) == before) << "the refused database was written";
    EXPECT_EQ(Listing(test.DataFolder()), files);
}

void ExpectDamageRefused(ServerHardeningTest& test, bool lastPage) {
    MakeDatabase(test);
    std::string bytes = Bytes(test.DatabaseFile());
    const std::size_t pageSize = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    const std::size_t pages = bytes.size() / pageSize;
    ASSERT_GT(pages, 20U);
    std::mt19937 noise(7);
    const std::size_t page = lastPage ? pages - 1 : pages / 2;
    for (std::size_t at = page * pageSize; at < (page + 1) * pageSize; ++at) bytes[at] = static_cast<char>(noise());
    PutFile(test.DatabaseFile(), bytes);
    ExpectRefusedAndUntouched(test, "is damaged");
}

void DamagedAtAMiddlePage(ServerHardeningTest& test) {
    ExpectDamageRefused(test, false);
}

void DamagedAtItsLastPage(ServerHardeningTest& test) {
    ExpectDamageRefused(test, true);
}

constexpr int kLoggingPlayers = 50;

std::string LoggedSave(int player) {
    return fmt::format("{} {:y<500}", player, "");
}

// Fifty players save, and the service is killed, which leaves the write-ahead log to the next start. Returns the log.
fs::path SaveAndKill(ServerHardeningTest& test) {
    ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    for (int player = 0; player < kLoggingPlayers; ++player) {
        EXPECT_TRUE(ServiceCaller::LoggedIn(connection, std::to_string(player)).Save(LoggedSave(player)).Ok());
    }
    server.Stop(SIGKILL);
    return fs::path(test.DatabaseFile()) += "-wal";
}

// Where frame `n`, from 1, of a log with pages of `pageSize` bytes starts.
std::size_t FrameAt(std::size_t n, std::size_t pageSize) {
    constexpr std::size_t kLogHeader = 32, kFrameHeader = 24;
    return kLogHeader + (n - 1) * (kFrameHeader + pageSize);
}

std::size_t LogPageSize(const std::string& log) {
    return static_cast<unsigned char>(log[10]) << 8 | static_cast<unsigned char>(log[11]);
}

// Sixteen bytes of frame `frame` of the log are flipped (of its header for 0), where SQLite takes the log to end: the
// start is refused with `complaint`, and both files are left as they were.
void ExpectLogDamageRefused(ServerHardeningTest& test, std::size_t frame, std::string_view complaint) {
    const fs::path logFile = SaveAndKill(test);
    std::string log = Bytes(logFile);
    const std::size_t pageSize = LogPageSize(log);
    ASSERT_GT(log.size(), FrameAt(20, pageSize)) << "too short a log";
    const std::size_t at = frame == 0 ? 0 : FrameAt(frame, pageSize) + 100;
    for (std::size_t flipped = at; flipped < at + 16; ++flipped) log[flipped] = static_cast<char>(~log[flipped]);
    PutFile(logFile, log);
    const std::string database = Bytes(test.DatabaseFile());

    const std::string message = ServerProcess::Refusal(test.Arguments());
    EXPECT_THAT(message, testing::HasSubstr(fmt::format("{} is damaged ({}", logFile.string(), complaint)));
    EXPECT_TRUE(Bytes(logFile) == log) << "the damaged log was written";
    EXPECT_TRUE(Bytes(test.DatabaseFile()) == database) << "the database was written";
}

void ALogDamagedInItsMiddle(ServerHardeningTest& test) {
    ExpectLogDamageRefused(test, 3, "frame 3 of ");
}

// Its magic number, format and page size: SQLite would take the log for none and begin it again.
void ALogDamagedInItsHeader(ServerHardeningTest& test) {
    ExpectLogDamageRefused(test, 0, "its header is damaged");
}

// A write that the kill tore off: a frame of the log, with its salts, that fails its checksum and ends nothing, and
// half of another.
void ALogTornAtItsEnd(ServerHardeningTest& test) {
    const fs::path logFile = SaveAndKill(test);
    std::string log = Bytes(logFile);
    const std::size_t pageSize = LogPageSize(log);
    std::string torn = log.substr(FrameAt(1, pageSize), 24);
    std::fill_n(torn.begin() + 4, 4, '\0');
    std::mt19937 noise(3);
    for (std::size_t i = 0; i < pageSize + pageSize / 2; ++i) torn += static_cast<char>(noise());
    log.resize(FrameAt((log.size() - FrameAt(1, pageSize)) / (24 + pageSize) + 1, pageSize));
    PutFile(logFile, log + torn);

    const ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    for (int player = 0; player < kLoggingPlayers; ++player) {
        EXPECT_EQ(ServiceCaller::LoggedIn(connection, std::to_string(player)).Load(), LoggedSave(player)) << player;
    }
}

// Past a checkpoint SQLite begins the log again from its start with new salts, over the frames of the last one, which
// are no longer read however sound they are: they neither count as damage nor come back.
void ALogBegunAgainAfterACheckpoint(ServerHardeningTest& test) {
    const std::string early(1 << 20, 'e');
    ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    const ServiceCaller first = ServiceCaller::LoggedIn(connection, "first");
    for (int key = 0; key < 6; ++key)
        EXPECT_TRUE(first.Send(UpdateUserData{.data = {{std::to_string(key), early}}}).Ok());
    for (int player = 0; player < kLoggingPlayers; ++player) {
        EXPECT_TRUE(ServiceCaller::LoggedIn(connection, std::to_string(player)).Save(LoggedSave(player)).Ok());
    }
    server.Stop(SIGKILL);
    const std::string log = Bytes(fs::path(test.DatabaseFile()) += "-wal");
    const std::size_t frameSize = 24 + LogPageSize(log);
    int ofAnEarlierLog = 0;
    for (std::size_t at = FrameAt(1, frameSize - 24); at + frameSize <= log.size(); at += frameSize) {
        ofAnEarlierLog += log.compare(at + 8, 8, log, 16, 8) != 0;
    }
    ASSERT_GT(ofAnEarlierLog, 0) << "the log was not begun again";

    const ServerProcess again(test.Arguments());
    HttpConnection reconnection({again.Url()});
    for (int player = 0; player < kLoggingPlayers; ++player) {
        EXPECT_EQ(ServiceCaller::LoggedIn(reconnection, std::to_string(player)).Load(), LoggedSave(player)) << player;
    }
    EXPECT_EQ(ServiceCaller::LoggedIn(reconnection, "first").Call(GetUserData{.keys = {"5"}}).data["5"], early);
}

void SchemaVersionBelowZero(ServerHardeningTest& test) {
    MakeDatabase(test);
    SetSchemaVersion(test, -1);
    ExpectRefusedAndUntouched(test, "schema version -1, which no version of the service writes");
}

void SchemaVersionOfANewerService(ServerHardeningTest& test) {
    MakeDatabase(test);
    SetSchemaVersion(test, 99);
    ExpectRefusedAndUntouched(test, "written by a newer version of the service");
}

void ReadOnlyDataFolder(ServerHardeningTest& test) {
    // With more room than the reserve, which new accounts do not reach.
    if (!test.MountSmallFilesystem(64 << 20)) GTEST_SKIP() << test.CannotMount();
    MakeDatabase(test);
    test.MakeSmallFilesystemReadOnly();
    const std::string message = ServerProcess::Refusal(test.Arguments());
    EXPECT_THAT(message, testing::HasSubstr(fmt::format("cannot write to {}: Read-only", test.DataFolder().string())));
}

// Players who have played for days, whom the disk's reserve serves, fill the disk to the last byte.
void FullDisk(ServerHardeningTest& test) {
    constexpr int kPlayers = 20;
    {
        ServerProcess server(test.Arguments());
        HttpConnection connection({server.Url()});
        for (int player = 0; player < kPlayers; ++player) ServiceCaller::LoggedIn(connection, std::to_string(player));
        ASSERT_EQ(server.Stop(SIGTERM), 0);
    }
    engine::Database(test.DatabaseFile()).Execute("UPDATE players SET created_at = created_at - 3 * 24 * 60 * 60");
    const fs::path made = test.DatabaseFile();
    if (!test.MountSmallFilesystem(4 << 20)) GTEST_SKIP() << test.CannotMount();
    fs::create_directory(test.DataFolder());
    fs::copy_file(made, test.DatabaseFile());
    const fs::path room = test.DataFolder().parent_path() / "room";
    PutFile(room, std::string(1 << 20, 'r'));
    ServerProcess server(test.Arguments(), ServerProcess::Errors::Kept);
    HttpConnection connection({server.Url()});
    std::vector<ServiceCaller> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.push_back(ServiceCaller::LoggedIn(connection, std::to_string(player)));
    }
    std::vector<std::map<std::string, std::string>> acknowledged(kPlayers);
    const auto save = [&](int round) {
        const int player = round % kPlayers;
        const std::string key = fmt::format("k{}", round / kPlayers);
        const std::string value = fmt::format("{} {} {:x<8000}", player, round, "");
        HttpResponse response = players[player].Send(UpdateUserData{.data = {{key, value}}});
        if (response.Ok()) acknowledged[player][key] = value;
        return response;
    };

    int round = 0;
    HttpResponse refused;
    while (round < 1000 && (refused = save(round++)).Ok()) continue;
    EXPECT_EQ(refused.status, kHttpUnavailable) << refused.body;
    EXPECT_THAT(refused.body, testing::HasSubstr("StorageFull"));
    for (int again = 0; again < 5; ++again) save(round++);
    fs::remove(room);
    EXPECT_TRUE(save(round++).Ok()) << "the first write once there is room";
    for (int player = 0; player < kPlayers; ++player) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : acknowledged[player]) keys.push_back(key);
        EXPECT_EQ(players[player].Call(GetUserData{.keys = keys}).data, acknowledged[player]) << player;
    }
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    const std::string log = server.KeptErrors();
    EXPECT_EQ(LinesWith(log, "full"), 1) << log;
}

/// A socket connected from `from` to the server of `url`, or -1; with `receiveBuffer`, a client on a slow link.
int Connect(const std::string& url, std::string_view from, int receiveBuffer = 0) {
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, std::string(from).c_str(), &source.sin_addr);
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const bool connected = bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                           connect(connection, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    if (!connected) close(connection);
    return connected ? connection : -1;
}

/// Whether the server has closed its side: what it sent is read and dropped.
bool HasClosed(int connection) {
    char bytes[4096];
    for (;;) {
        const ssize_t received = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
        if (received == 0) return true;
        if (received < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    }
}

/// The status of the answer to `bytes`; 0 if the server only hung up.
int StatusOf(const std::string& url, std::string_view bytes, std::string_view from = kAttackerAddress,
             std::chrono::milliseconds patience = 5s) {
    const int connection = Connect(url, from);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    char chunk[512];
    pollfd wait{.fd = connection, .events = POLLIN, .revents = 0};
    while (answer.find("\r\n") == std::string::npos && poll(&wait, 1, static_cast<int>(patience.count())) == 1) {
        const ssize_t received = recv(connection, chunk, sizeof chunk, 0);
        if (received <= 0) break;
        answer.append(chunk, static_cast<std::size_t>(received));
    }
    close(connection);
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

/// Sends a player's ordinary requests, one every so often, and fails the test for each that is slow to be answered.
class Player {
public:
    explicit Player(const std::string& url)
        : connection_({url}), caller_(ServiceCaller::LoggedIn(connection_, "player")) {}

    void Play(int requests, std::chrono::milliseconds apart) {
        for (int i = 0; i < requests; ++i) {
            const auto start = Clock::now();
            const protocol::HttpResponse response =
                i % 2 == 0 ? caller_.Save(std::to_string(i)) : caller_.Send(protocol::GetTime{});
            const auto took = Clock::now() - start;
            EXPECT_TRUE(response.Ok()) << "request " << i << ": " << response.body;
            EXPECT_LT(took, kPromptAnswer)
                << "request " << i << " took " << std::chrono::duration<double>(took).count() << " s";
            std::this_thread::sleep_for(apart);
        }
    }

private:
    HttpConnection connection_;
    ServiceCaller caller_;
};

/// Many connections that each send a request a byte a second: `head` at once, then the rest of `request`.
/// Returns how long each stayed open.
std::vector<Clock::duration> Trickle(const std::string& url, int connections, std::string_view request,
                                     std::size_t head, Clock::duration patience,
                                     const std::function<void()>& meanwhile) {
    std::vector<int> sockets;
    for (int i = 0; i < connections; ++i) {
        sockets.push_back(Connect(url, kAttackerAddress));
        EXPECT_GE(sockets.back(), 0) << "connection " << i;
        send(sockets.back(), request.data(), head, MSG_NOSIGNAL);
    }
    const auto start = Clock::now();
    std::vector<std::optional<Clock::duration>> closedAfter(sockets.size());
    auto player = std::async(std::launch::async, meanwhile);
    for (std::size_t sent = head; Clock::now() - start < patience; ++sent) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (closedAfter[i] || sockets[i] < 0) continue;
            if (HasClosed(sockets[i])) {
                closedAfter[i] = Clock::now() - start;
            } else if (sent < request.size()) {
                send(sockets[i], &request[sent], 1, MSG_NOSIGNAL);
            }
        }
        if (std::ranges::all_of(closedAfter, [](const auto& each) { return each.has_value(); })) break;
        std::this_thread::sleep_for(1s);
    }
    player.get();
    std::vector<Clock::duration> lifetimes;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        close(sockets[i]);
        lifetimes.push_back(closedAfter[i].value_or(Clock::duration::max()));
    }
    return lifetimes;
}

void ExpectAllClosedWithin(const std::vector<Clock::duration>& lifetimes, Clock::duration deadline) {
    const auto longest = std::ranges::max(lifetimes);
    EXPECT_LE(longest, deadline + kLeeway)
        << "a connection stayed open for "
        << (longest == Clock::duration::max() ? std::string("ever")
                                              : fmt::format("{} s", std::chrono::duration<double>(longest).count()));
}

const std::string kLongRequest =
    fmt::format("GET /health HTTP/1.1\r\nHost: service\r\nX-Padding: {:x<200}\r\n\r\n", "");

void TrickledHeaders(ServerHardeningTest& test) {
    const ServerProcess server(test.Arguments());
    Player player(server.Url());
    const auto lifetimes =
        Trickle(server.Url(), 200, kLongRequest, 1, kHeaderDeadline + 2 * kLeeway, [&] { player.Play(20, 150ms); });
    ExpectAllClosedWithin(lifetimes, kHeaderDeadline);
}

void TrickledBodies(ServerHardeningTest& test) {
    const ServerProcess server(test.Arguments());
    Player player(server.Url());
    const std::string request =
        fmt::format("POST /api/GetTime HTTP/1.1\r\nHost: service\r\nContent-Length: 100\r\n\r\n{:x<100}", "");
    const auto lifetimes = Trickle(server.Url(), 50, request, request.find("\r\n\r\n") + 4,
                                   kRequestDeadline + 2 * kLeeway, [&] { player.Play(20, 500ms); });
    ExpectAllClosedWithin(lifetimes, kRequestDeadline);
}

void ManyConnectionsFromOneAddress(ServerHardeningTest& test) {
    const ServerProcess server(test.Arguments());
    std::vector<int> sockets;
    for (int i = 0; i < kConnectionsPerAddress + 50; ++i) sockets.push_back(Connect(server.Url(), kAttackerAddress));
    std::this_thread::sleep_for(1s);
    const auto kept = std::ranges::count_if(sockets, [](int socket) { return socket >= 0 && !HasClosed(socket); });
    EXPECT_EQ(kept, kConnectionsPerAddress);
    Player(server.Url()).Play(5, 0ms);
    for (const int socket : sockets) close(socket);
}

// Each body that is still coming takes its memory, up to megabytes: one address may hold only a few of the large ones.
void LargeBodiesHeldOpen(ServerHardeningTest& test) {
    constexpr int kLargeBodiesPerAddress = 8;
    const ServerProcess server(test.Arguments());
    const std::string head = fmt::format(
        "POST /api/Client/UpdateUserData HTTP/1.1\r\nHost: service\r\nContent-Length: {}\r\n\r\n", kMaxRequestBytes);
    const std::string part(256 << 10, ' ');
    std::vector<int> sockets;
    for (int i = 0; i < kLargeBodiesPerAddress; ++i) {
        sockets.push_back(Connect(server.Url(), kAttackerAddress));
        send(sockets.back(), head.data(), head.size(), MSG_NOSIGNAL);
        send(sockets.back(), part.data(), part.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(StatusOf(server.Url(), head), kHttpUnavailable);
    EXPECT_EQ(StatusOf(server.Url(), "GET /health HTTP/1.1\r\nHost: service\r\n\r\n"), kHttpOk);
    Player(server.Url()).Play(5, 0ms);
    for (const int socket : sockets) close(socket);
    std::this_thread::sleep_for(500ms);
    const int again = StatusOf(server.Url(), head + std::string(kMaxRequestBytes, ' '));
    EXPECT_TRUE(again != 0 && again != kHttpUnavailable) << "a large body once the others have gone: " << again;
}

void HundredThousandHeaderLines(ServerHardeningTest& test) {
    const ServerProcess server(test.Arguments());
    std::string request = "GET /health HTTP/1.1\r\n";
    for (int i = 0; i < 100'000; ++i) request += "a: b\r\n";
    EXPECT_EQ(StatusOf(server.Url(), request + "\r\n"), protocol::kHttpTooLarge);
    std::string manyFields = "GET /health HTTP/1.1\r\n";
    for (int i = 0; i < 101; ++i) manyFields += fmt::format("x{}: y\r\n", i);
    EXPECT_EQ(StatusOf(server.Url(), manyFields + "\r\n"), protocol::kHttpTooLarge);
    EXPECT_EQ(StatusOf(server.Url(), "GET /health HTTP/1.1\r\nHost: service\r\n\r\n"), protocol::kHttpOk);
}

std::string Post(std::string_view operation, const std::string& token, std::string_view body) {
    return fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: service\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", operation,
        token, body.size(), body);
}

// Bodies that cost far more parsed than sent, beside saves as large as they may be, from eight addresses at once, in
// rounds: each is answered, and the service's memory stays within what docs/service.md promises and goes back after.
void HeavyBodiesFromEightAddresses(ServerHardeningTest& test) {
    constexpr int kAddresses = 8, kEach = 8, kRounds = 3;
    constexpr std::size_t kMiB = 1 << 20;
    constexpr std::size_t kBodiesBound = 3 * 64 * 2 * kMiB;  // the large bodies at once, at three times their size
    constexpr std::size_t kKept = 32 * kMiB;                 // what may stay once they are answered
    const ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    const ServiceCaller attacker = ServiceCaller::LoggedIn(connection, "attacker");
    Player(server.Url()).Play(4, 0ms);
    const std::size_t before = server.MemoryInUse().resident;

    std::string zeros = "[0";
    while (zeros.size() < kMaxRequestBytes - 64) zeros += ",0";
    zeros += ']';
    const std::string deep = fmt::format("{{\"parameter\": {:[<40000}}}", "");
    const std::string half(kMaxRequestBytes / 2 - 64, 's');
    const std::pair<std::string, int> bodies[] = {
        {Post("LoginWithCustomId", "", zeros), kHttpTooLarge},
        {Post("UpdateUserData", attacker.token, R"({"data": {"save": )" + zeros + "}}"), kHttpBadRequest},
        {Post("ExecuteCloudFunction", attacker.token, deep), kHttpBadRequest},
        {Post("UpdateUserData", attacker.token, fmt::format(R"({{"data": {{"a": "{0}", "b": "{0}"}}}})", half)),
         kHttpOk},
    };
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::future<int>> answers;
        for (int i = 0; i < kAddresses * kEach; ++i) {
            answers.push_back(std::async(std::launch::async, [&, i] {
                const std::string from = fmt::format("127.0.0.{}", 10 + i % kAddresses);
                return StatusOf(server.Url(), bodies[i % std::size(bodies)].first, from, 60s);
            }));
        }
        for (int i = 0; i < std::ssize(answers); ++i) {
            EXPECT_EQ(answers[i].get(), bodies[i % std::size(bodies)].second) << "round " << round << ", body " << i;
        }
        if constexpr (!kSanitized) {
            const std::size_t peak = server.MemoryInUse().peak;
            EXPECT_LE(peak - before, kBodiesBound) << "round " << round << " took " << (peak - before) / kMiB << " MiB";
        }
    }
    std::this_thread::sleep_for(500ms);
    if constexpr (!kSanitized) {
        const std::size_t after = server.MemoryInUse().resident;
        EXPECT_LE(after - before, kKept) << (after - before) / kMiB << " MiB stayed";
    }
    Player(server.Url()).Play(4, 0ms);
    EXPECT_EQ(attacker.Call(GetUserData{.keys = {"a"}}).data["a"], half);
}

/// The whole answer on a kept connection, read as a player reads it.
std::string ReadAnswer(int connection) {
    std::string answer;
    char chunk[64 << 10];
    std::size_t length = std::string::npos, end = std::string::npos;
    pollfd wait{.fd = connection, .events = POLLIN, .revents = 0};
    while ((end == std::string::npos || answer.size() < end + 4 + length) && poll(&wait, 1, 10'000) == 1) {
        const ssize_t received = recv(connection, chunk, sizeof chunk, 0);
        if (received <= 0) break;
        answer.append(chunk, static_cast<std::size_t>(received));
        if (end == std::string::npos && (end = answer.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t field = answer.find("Content-Length: ");
            length = field < end ? std::stoul(answer.substr(field + 16)) : 0;
        }
    }
    return answer;
}

// Answers are held whole until they are sent: readers that take their time hold only a few of the large ones, a read
// carries a bounded amount, and a kept connection holds no answer once it is sent.
void LargeAnswersReadSlowly(ServerHardeningTest& test) {
    constexpr int kSlowReaders = 8, kKeptConnections = 32;
    constexpr std::size_t kMiB = 1 << 20;
    constexpr std::size_t kKept = 32 * kMiB;
    const ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    const ServiceCaller attacker = ServiceCaller::LoggedIn(connection, "attacker");
    const std::string value(1'000'000, 'v');
    for (const auto& keys : {"ab", "cd", "e"}) {
        std::map<std::string, std::string> data;
        for (const char* key = keys; *key != '\0'; ++key) data[std::string(1, *key)] = value;
        ASSERT_TRUE(attacker.Send(UpdateUserData{.data = data, .permission = DataPermission::Public}).Ok());
    }
    EXPECT_EQ(attacker.Send(GetUserData{.keys = {"a", "b", "c", "d", "e"}}).status, kHttpTooLarge);
    const std::string read = Post("GetUserData", attacker.token, R"({"keys": ["a", "b", "c", "d"]})");
    Player(server.Url()).Play(4, 0ms);
    const std::size_t before = server.MemoryInUse().resident;

    std::vector<int> slow;
    for (int i = 0; i < kSlowReaders; ++i) {
        slow.push_back(Connect(server.Url(), kAttackerAddress));
        const int small = 4096;
        setsockopt(slow.back(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        send(slow.back(), read.data(), read.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(StatusOf(server.Url(), read), kHttpUnavailable) << "a ninth large answer to one address";
    EXPECT_EQ(attacker.Call(GetUserData{.keys = {"a", "b", "c", "d"}}).data.size(), 4U) << "from another address";
    for (const int socket : slow) close(socket);

    std::vector<int> kept;
    for (int i = 0; i < kKeptConnections; ++i) {
        kept.push_back(Connect(server.Url(), fmt::format("127.0.0.{}", 10 + i % 8)));
        send(kept.back(), read.data(), read.size(), MSG_NOSIGNAL);
        EXPECT_GT(ReadAnswer(kept.back()).size(), 4 * value.size()) << "connection " << i;
    }
    std::this_thread::sleep_for(500ms);
    if constexpr (!kSanitized) {
        const std::size_t after = server.MemoryInUse().resident;
        EXPECT_LE(after - before, kKept) << (after - before) / kMiB << " MiB stayed with the kept connections";
    }
    Player(server.Url()).Play(4, 0ms);
    for (const int socket : kept) close(socket);
}

// The game reads its title data as it loads, in an answer larger than the small ones: players who load together
// behind one address, each over a slow link, are all answered, many more than the few large answers that one address
// may hold at once, since an answer that the system's buffers take whole holds its share no longer.
void TitleDataReadSlowlyBehindOneAddress(ServerHardeningTest& test) {
    constexpr int kPlayers = 32;
    PutFile(test.ContentFolder() / "title_data/levels.json", fmt::format(R"({{"levels": "{:l<200000}"}})", ""));
    const ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    const std::string read =
        Post("GetTitleData", ServiceCaller::LoggedIn(connection, "player").token, R"({"keys": ["levels"]})");
    std::vector<int> slow;
    for (int i = 0; i < kPlayers; ++i) {
        slow.push_back(Connect(server.Url(), kAttackerAddress, 4096));
        send(slow.back(), read.data(), read.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(1s);
    for (int i = 0; i < kPlayers; ++i) {
        const std::string answer = ReadAnswer(slow[i]);
        EXPECT_EQ(answer.substr(0, answer.find("\r\n")), "HTTP/1.1 200 OK") << "player " << i;
        EXPECT_GT(answer.size(), 200'000U) << "player " << i;
        close(slow[i]);
    }
}

/// A client at an address of its own, on one kept connection, as a program of its own would be.
class Stranger {
public:
    Stranger(std::string url, std::string from) : url_(std::move(url)), from_(std::move(from)) {}
    ~Stranger() {
        if (socket_ >= 0) close(socket_);
    }
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;

    template <Operation Request>
    HttpResponse Send(const Request& request) {
        const std::string bytes = Post(Request::kName, token, engine::ToJsonText(request));
        for (int connection = 0; connection < 2; ++connection) {  // a kept one that the service closed, then anew
            if (socket_ < 0) socket_ = Connect(url_, from_);
            send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            const std::string answer = ReadAnswer(socket_);
            if (answer.starts_with("HTTP/1.1 ")) {
                return {.status = std::stoi(answer.substr(9, 3)), .body = answer.substr(answer.find("\r\n\r\n") + 4)};
            }
            close(std::exchange(socket_, -1));
        }
        return {};
    }

    bool LogIn(const std::string& customId) {
        const HttpResponse login = Send(LoginWithCustomId{customId, true});
        token = engine::FromJsonText<LoginResult>(login.body).value_or(LoginResult()).sessionToken;
        return login.Ok();
    }

    std::string token;

private:
    std::string url_, from_;
    int socket_ = -1;
};

std::string ErrorName(const HttpResponse& answer) {
    return answer.Ok() ? "ok" : engine::FromJsonText<Error>(answer.body).value_or(Error()).name;
}

// Strangers who make accounts at eight addresses and fill them as fast as they may are held to each account's quota,
// and once the disk is down to its reserve, to what they have: the fifty players who share one address, and have
// played for days, save throughout, and the disk never fills. An address makes only so many accounts in an hour,
// which fifty players behind one are far from.
void AFloodOfWritersFromEightAddresses(ServerHardeningTest& test) {
    constexpr int kPlayers = 50, kAddresses = 8, kAccountsPerAddressPerHour = 100, kAccountsTried = 30;
    // Room for each address to fill an account, beside the reserve.
    if (!test.MountSmallFilesystem(128 << 20)) GTEST_SKIP() << test.CannotMount();
    const auto saveOf = [](int player, int round) { return fmt::format("{} {} {:p<20000}", player, round, ""); };
    const auto customId = [](int player) { return fmt::format("player {}", player); };
    {
        ServerProcess server(test.Arguments());
        HttpConnection connection({server.Url()});
        for (int player = 0; player < kPlayers; ++player) {
            EXPECT_TRUE(ServiceCaller::LoggedIn(connection, customId(player)).Save(saveOf(player, 0)).Ok()) << player;
        }
        ASSERT_EQ(server.Stop(SIGTERM), 0);
    }
    engine::Database(test.DatabaseFile()).Execute("UPDATE players SET created_at = created_at - 3 * 24 * 60 * 60");

    ServerProcess server(test.Arguments(), ServerProcess::Errors::Kept);
    HttpConnection connection({server.Url()});
    std::vector<ServiceCaller> players;
    for (int player = 0; player < kPlayers; ++player)
        players.push_back(ServiceCaller::LoggedIn(connection, customId(player)));

    Stranger maker(server.Url(), "127.0.5.1");
    for (int account = 0; account < kAccountsPerAddressPerHour; ++account) {
        ASSERT_TRUE(maker.LogIn(fmt::format("made {}", account))) << account;
    }
    const HttpResponse refused = maker.Send(LoginWithCustomId{"one too many", true});
    EXPECT_EQ(refused.status, kHttpTooManyRequests);
    EXPECT_EQ(ErrorName(refused), "TooManyNewAccounts") << refused.body;
    EXPECT_TRUE(maker.LogIn("made 0")) << "an account made before";
    EXPECT_TRUE(Stranger(server.Url(), "127.0.5.2").LogIn("made elsewhere"));

    std::mutex mutex;
    std::map<std::string, int> answers;
    std::atomic<int> writing = kAddresses;
    std::vector<std::jthread> writers;
    for (int address = 0; address < kAddresses; ++address) {
        writers.emplace_back([&, address] {
            Stranger stranger(server.Url(), fmt::format("127.0.4.{}", 1 + address));
            const auto count = [&](const std::string& answer) {
                const std::scoped_lock lock(mutex);
                ++answers[answer];
            };
            for (int account = 0; account < kAccountsTried; ++account) {
                if (!stranger.LogIn(fmt::format("stranger {} {}", address, account))) {
                    count("refused at login");
                    std::this_thread::sleep_for(20ms);
                    continue;
                }
                for (int key = 0;; ++key) {
                    const HttpResponse written =
                        stranger.Send(UpdateUserData{.data = {{fmt::format("k{}", key), std::string(1 << 20, 's')}}});
                    count(ErrorName(written));
                    if (!written.Ok()) break;
                }
            }
            --writing;
        });
    }
    int round = 1;
    for (; round < 4 || writing > 0; ++round) {
        for (int player = 0; player < kPlayers; ++player) {
            const HttpResponse saved = players[player].Save(saveOf(player, round));
            EXPECT_TRUE(saved.Ok()) << "player " << player << " in round " << round << ": " << saved.body;
        }
    }
    writers.clear();
    EXPECT_GT(answers["QuotaExceeded"], 0);
    EXPECT_GT(answers["StorageFull"], 0);
    EXPECT_EQ(
        answers["ok"] + answers["QuotaExceeded"] + answers["StorageFull"] + answers["refused at login"],
        std::accumulate(answers.begin(), answers.end(), 0, [](int sum, const auto& each) { return sum + each.second; }))
        << "another answer";
    for (int player = 0; player < kPlayers; ++player) EXPECT_EQ(players[player].Load(), saveOf(player, round - 1));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_EQ(LinesWith(server.KeptErrors(), "full"), 0) << server.KeptErrors();
}

void SixtyFourWrongPasswordsAtOnce(ServerHardeningTest& test) {
    constexpr int kAccounts = 4;
    constexpr int kGuesses = 64;
    const ServerProcess server(test.Arguments());
    HttpConnection connection({server.Url()});
    const auto email = [](int account) { return fmt::format("owner{}@example.org", account); };
    for (int account = 0; account < kAccounts; ++account) {
        ServiceCaller::LoggedIn(connection, email(account)).Call(LinkEmail{email(account), "right-password"});
    }
    Player player(server.Url());

    std::mutex mutex;
    std::map<ErrorCode, int> answers;
    std::atomic<int> guessing = kGuesses;
    std::latch start(kGuesses + 1);
    {
        std::vector<std::jthread> guessers;
        for (int guess = 0; guess < kGuesses; ++guess) {
            guessers.emplace_back([&, guess] {
                start.arrive_and_wait();
                const HttpResponse answer = ServiceCaller{connection}.Send(
                    LoginWithEmail{email(guess % kAccounts), fmt::format("guess {}", guess)});
                const ErrorCode code = engine::FromJsonText<Error>(answer.body).value_or(Error()).code;
                const std::scoped_lock lock(mutex);
                ++answers[answer.Ok() ? ErrorCode::InvalidRequest : code];
                --guessing;
            });
        }
        start.arrive_and_wait();
        for (int round = 0; round < 3 || (guessing > 0 && round < 50); ++round) player.Play(2, 0ms);
    }
    // Each guess is wrong, slowed, or put off while the service is busy; none is let in or fails.
    EXPECT_GT(answers[ErrorCode::WrongPassword], 0);
    EXPECT_EQ(answers[ErrorCode::WrongPassword] + answers[ErrorCode::TooManyAttempts] + answers[ErrorCode::ServiceBusy],
              kGuesses);

    // A few more at one account, and the guesser must wait.
    std::vector<ErrorCode> more;
    for (int guess = 0; guess < 10 && (more.empty() || more.back() != ErrorCode::TooManyAttempts); ++guess) {
        const HttpResponse answer = ServiceCaller{connection}.Send(LoginWithEmail{email(0), "another guess"});
        more.push_back(engine::FromJsonText<Error>(answer.body).value_or(Error()).code);
    }
    EXPECT_EQ(more.back(), ErrorCode::TooManyAttempts);
    EXPECT_LE(more.size(), 6U);
}

Json RunCloudFunction(const ServiceCaller& player, std::string function, Json::Object parameter) {
    return Json::Parse(player.Call(ExecuteCloudFunction{std::move(function), std::move(parameter)}).result)
        .value_or(Json());
}

// A rated player among the shipped season's rivals.
ServiceCaller RatedPlayer(HttpConnection& connection) {
    const auto player = ServiceCaller::LoggedIn(connection, "player");
    RunCloudFunction(player, "PlayerTicketManager", {{"command", "consume"}});
    EXPECT_EQ(RunCloudFunction(player, "PlayerUpdateMMR", {{"param", 1}})["deltaMMR"].AsInteger(), 30);
    return player;
}

void ReadingTheRatingBoardWritesNothing(ServerHardeningTest& test) {
    const ServerProcess server({"--data", test.DataFolder()});
    HttpConnection connection({server.Url()});
    const ServiceCaller player = RatedPlayer(connection);
    engine::Database watcher(test.DatabaseFile(), engine::Opening::ReadOnly);
    const auto version = [&] {
        auto row = watcher.Query("PRAGMA data_version");
        return row.Step() ? row.Int64(0) : -1;
    };
    const std::int64_t before = version();

    const auto board = player.Call(GetLeaderboard{std::string(kRatingStatistic), 0, 100}).entries;
    EXPECT_GT(board.size(), 1U) << "the rivals are missing";
    EXPECT_EQ(std::ranges::count(board, player.playerId, &LeaderboardEntry::playerId), 1);
    EXPECT_EQ(player.Call(GetLeaderboardAroundPlayer{std::string(kRatingStatistic), 5}).entries.size(), 5U);
    EXPECT_EQ(version(), before);

    player.Save("written");
    EXPECT_NE(version(), before) << "the watch would see no write";
}

// Another program that holds the write lock, as an operator's SQL may for a while, holds up the writes and no read: a
// board and a save are read at once, as they were last committed.
void AWriteHeldOpenHoldsUpNoRead(ServerHardeningTest& test) {
    const ServerProcess server({"--data", test.DataFolder()});
    HttpConnection connection({server.Url()});
    const auto player = ServiceCaller::LoggedIn(connection, "player");
    player.Save("old");
    player.Call(UpdateStatistics{{{"goals", 10}}});

    engine::Database holder(test.DatabaseFile());
    holder.Execute("BEGIN IMMEDIATE; UPDATE user_data SET value = 'held'; UPDATE statistics SET value = 20");
    const auto start = Clock::now();
    EXPECT_EQ(player.Load(), "old");
    const auto board = player.Call(GetLeaderboard{"goals"}).entries;
    EXPECT_LT(Clock::now() - start, kPromptAnswer) << "the reads waited for the write";
    ASSERT_EQ(board.size(), 1U);
    EXPECT_EQ(board[0].value, 10);
    holder.Execute("ROLLBACK");
    EXPECT_TRUE(player.Save("new").Ok());
    EXPECT_EQ(player.Load(), "new");
}

void DeletingRankedPlayHandsBackNoTickets(ServerHardeningTest& test) {
    const ServerProcess server({"--data", test.DataFolder()});
    HttpConnection connection({server.Url()});
    const ServiceCaller player = RatedPlayer(connection);
    const auto standing = [&] { return RunCloudFunction(player, "PlayerTicketManager", {{"command", "get"}})["data"]; };
    const Json spent = standing();
    ASSERT_GT(spent["tickets"].AsInteger(), 0);

    EXPECT_EQ(RunCloudFunction(player, "DeletePlayerPvP", {{"param", 0}})["command"].AsString(), "delete");
    const Json afresh = standing();
    EXPECT_EQ(afresh["tickets"], spent["tickets"]);
    EXPECT_EQ(afresh["nextTicketTS"], spent["nextTicketTS"]);
    EXPECT_EQ(afresh["mmr"].AsInteger(), 0);

    // Rounds of deleting, spending and winning are as many as the tickets were.
    int played = 0;
    for (int round = 0; round < 10; ++round) {
        RunCloudFunction(player, "DeletePlayerPvP", {{"param", 0}});
        if (RunCloudFunction(player, "PlayerTicketManager", {{"command", "consume"}}).Find("error")) break;
        ++played;
        RunCloudFunction(player, "PlayerUpdateMMR", {{"param", 1}});
    }
    EXPECT_EQ(played, spent["tickets"].AsInteger());
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, ServerHardeningTest,
    testing::Values(
        Attack{"DamagedAtAMiddlePage", DamagedAtAMiddlePage}, Attack{"DamagedAtItsLastPage", DamagedAtItsLastPage},
        Attack{"ALogDamagedInItsMiddle", ALogDamagedInItsMiddle},
        Attack{"ALogDamagedInItsHeader", ALogDamagedInItsHeader}, Attack{"ALogTornAtItsEnd", ALogTornAtItsEnd},
        Attack{"ALogBegunAgainAfterACheckpoint", ALogBegunAgainAfterACheckpoint},
        Attack{"SchemaVersionBelowZero", SchemaVersionBelowZero},
        Attack{"SchemaVersionOfANewerService", SchemaVersionOfANewerService},
        Attack{"ReadOnlyDataFolder", ReadOnlyDataFolder}, Attack{"FullDisk", FullDisk},
        Attack{"HeadersAByteASecondOn200Connections", TrickledHeaders}, Attack{"BodiesAByteASecond", TrickledBodies},
        Attack{"MoreConnectionsThanOneAddressMayHold", ManyConnectionsFromOneAddress},
        Attack{"LargeBodiesHeldOpenFromOneAddress", LargeBodiesHeldOpen},
        Attack{"AHundredThousandHeaderLines", HundredThousandHeaderLines},
        Attack{"HeavyBodiesFromEightAddresses", HeavyBodiesFromEightAddresses},
        Attack{"LargeAnswersReadSlowly", LargeAnswersReadSlowly},
        Attack{"TitleDataReadSlowlyBehindOneAddress", TitleDataReadSlowlyBehindOneAddress},
        Attack{"SixtyFourWrongPasswordsAtOnce", SixtyFourWrongPasswordsAtOnce},
        Attack{"AFloodOfWritersFromEightAddresses", AFloodOfWritersFromEightAddresses},
        Attack{"ReadingTheRatingBoardWritesNothing", ReadingTheRatingBoardWritesNothing},
        Attack{"AWriteHeldOpenHoldsUpNoRead", AWriteHeldOpenHoldsUpNoRead},
        Attack{"DeletingRankedPlayHandsBackNoTickets", DeletingRankedPlayHandsBackNoTickets}),
    kNameOfCase);

}  // namespace
}  // namespace strivix
