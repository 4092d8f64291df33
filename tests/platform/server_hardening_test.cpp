// What strangers and failing machines do to a public strivix-server, one row of the table at the end for each.
#include <gmock/gmock.h>
#include <sys/mount.h>

#include <csignal>
#include <cstring>
#include <random>
#include <sstream>

#include "engine/core/sqlite.h"
#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

namespace fs = std::filesystem;
using namespace protocol;
using platform::HttpConnection;

class ServerHardeningTest;

struct Attack {
    const char* name;
    void (*run)(ServerHardeningTest& test);
};

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

class ServerHardeningTest : public testing::TestWithParam<Attack> {
public:
    fs::path DataFolder() const { return dataFolder; }
    fs::path DatabaseFile() const { return dataFolder / "service.db"; }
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
    if (!test.MountSmallFilesystem(8 << 20)) GTEST_SKIP() << test.CannotMount();
    MakeDatabase(test);
    test.MakeSmallFilesystemReadOnly();
    const std::string message = ServerProcess::Refusal(test.Arguments());
    EXPECT_THAT(message, testing::HasSubstr(fmt::format("cannot write to {}: Read-only", test.DataFolder().string())));
}

void FullDisk(ServerHardeningTest& test) {
    constexpr int kPlayers = 20;
    if (!test.MountSmallFilesystem(4 << 20)) GTEST_SKIP() << test.CannotMount();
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

INSTANTIATE_TEST_SUITE_P(Attacks, ServerHardeningTest,
                         testing::Values(Attack{"DamagedAtAMiddlePage", DamagedAtAMiddlePage},
                                         Attack{"DamagedAtItsLastPage", DamagedAtItsLastPage},
                                         Attack{"SchemaVersionBelowZero", SchemaVersionBelowZero},
                                         Attack{"SchemaVersionOfANewerService", SchemaVersionOfANewerService},
                                         Attack{"ReadOnlyDataFolder", ReadOnlyDataFolder},
                                         Attack{"FullDisk", FullDisk}),
                         [](const testing::TestParamInfo<Attack>& info) { return info.param.name; });

}  // namespace
}  // namespace strivix
