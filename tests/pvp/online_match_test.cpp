// Two real games meet on a real server and play a ranked match in real time, also over a bad network, and lose first
// one of them, then the server, midway.
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "app/constants.h"
#include "engine/core/files.h"
#include "engine/core/sqlite.h"
#include "engine/json/json.h"
#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "protocol/udp_host.h"
#include "pvp/bad_network.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using engine::Json;

constexpr int kMatchSeconds = 60;
constexpr int kStartingTickets = 2;
constexpr const char* kFirstName = "Robin";
constexpr const char* kSecondName = "Sasha";

/// A game, driven line by line. Every command that it is given has its own time limit, so none of this can hang.
class Peer : public ChildProcess {
public:
    /// The save names the player.
    Peer(const std::string& url, int seed, const std::string& save)
        : ChildProcess("strivix-drive", {"--server", url, "--seed", std::to_string(seed), "--save", save, "-"}),
          name_("peer " + std::to_string(seed)) {}

    void Send(const std::string& command) {
        pending_.push_back(command);
        Write(command + "\n");
    }

    /// The answer to the oldest command that has none yet.
    Json Answer() {
        const std::string command = pending_.front();
        pending_.erase(pending_.begin());
        const std::string line = ReadLine();
        const std::optional<Json> answer = Json::Parse(line);
        EXPECT_TRUE(answer && (*answer)["ok"].AsBool() && (*answer)["faults"].AsInteger() == 0)
            << name_ << ": " << command << " -> " << line;
        return answer.value_or(Json());
    }

    Json Do(const std::string& command) {
        Send(command);
        return Answer();
    }

    Json Match() { return Do("match"); }

private:
    std::string name_;
    std::vector<std::string> pending_;
};

/// Each of the two at once.
void Both(Peer& first, Peer& second, const std::string& command) {
    first.Send(command);
    second.Send(command);
    first.Answer();
    second.Answer();
}

/// An account that takes a seat in a match with the game's properties, says hello once it is seated and nothing
/// more, and keeps its connection up.
class HelloOnlyRival {
public:
    HelloOnlyRival(const std::string& url, int relayPort, int level) {
        platform::HttpConnection http({url});
        join_.name = ServiceCaller::LoggedIn(http, "eve-device").Call(protocol::GetRelayTicket{}).ticket;
        join_.data = Json::Object{{"level", level}, {"netVersion", Constants::PVP_NET_VERSION}};
        host_ = protocol::UdpHost::Connect(*protocol::UdpHost::Address::Resolve("127.0.0.1", relayPort));
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool Seated() const { return seated_; }

private:
    using Kind = protocol::RelayMessage::Kind;
    using Happening = protocol::UdpHost::Happening;

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const std::optional<Happening> happening = host_->Poll(5);
            if (!happening) continue;
            if (happening->kind == Happening::Kind::Connected) host_->Send(0, join_);
            if (happening->kind == Happening::Kind::Message && happening->message.kind == Kind::Joined) {
                host_->Send(0, {.kind = Kind::Hello});
                seated_ = true;
            }
        }
    }

    protocol::RelayMessage join_{.kind = Kind::Join};
    std::unique_ptr<protocol::UdpHost> host_;
    std::atomic<bool> seated_ = false;
    std::jthread thread_;
};

/// A player's ranked record, as the server keeps it.
struct Standing {
    int tickets = 0, wins = 0, draws = 0, losses = 0, rating = 0;

    int Results() const { return wins + draws + losses; }
};

class OnlineMatchTest : public testing::Test {
protected:
    OnlineMatchTest() {
        for (const auto& [name, save] : {std::pair(kFirstName, &firstSave), std::pair(kSecondName, &secondSave)}) {
            *save = folder / (std::string(name) + ".json");
            std::ofstream(*save) << Json(Json::Object{{"username", name}}).Dump();
        }
        std::filesystem::create_directories(folder / "title_data");
        std::ofstream(folder / "title_data" / "PVP_Rules.json")
            << Json(Json::Object{{"startingTickets", kStartingTickets}, {"mtime", kMatchSeconds}}).Dump();
    }

    ServerProcess StartServer(std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments{"--data", folder / "data", "--title-data", folder / "title_data"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return ServerProcess(arguments);
    }

    /// The two players, each on a game of its own.
    std::pair<Peer, Peer> Players(const std::string& url) const {
        return {std::piecewise_construct, std::tuple(url, 1, firstSave), std::tuple(url, 2, secondSave)};
    }

    /// From the main menu of each, through the search, into a match that has kicked off. Each sees the other's name.
    static void KickOff(Peer& first, Peer& second) {
        for (const std::string& command :
             {"until Dashboard", "wait 1", "tap Play", "until Cards/Online", "wait 0.5", "tap Cards/Online",
              "until Tickets", "wait 1", "touch 1 down 20 400", "touch 1 up 20 400", "wait 1", "tap PlayArea/Play",
              "until \"Rival found!\" 40", "until-scene PVPGame 40", "until-true match /playing == true 40"}) {
            Both(first, second, command);
        }
        first.Do(fmt::format("until \"{}\" 5", kSecondName));
        second.Do(fmt::format("until \"{}\" 5", kFirstName));
    }

    /// Into the first half, with the ball in play.
    static void PlayAWhile(Peer& first, Peer& second) {
        KickOff(first, second);
        Both(first, second, "autoplay on");
        first.Do("until-true match /clock > 5 30");
    }

    /// Their records, by the order in which they first played.
    std::vector<Standing> Standings() const {
        engine::Database database(folder / "data" / "service.db");
        std::vector<Standing> standings;
        for (auto rows = database.Query(
                 "SELECT d.value, s.value FROM user_data d JOIN statistics s ON s.player_id = d.player_id "
                 "AND s.name = 'MMR' WHERE d.key = 'pvp' ORDER BY s.rowid");
             rows.Step();) {
            const Json record = Json::Parse(rows.Text(0)).value_or(Json());
            standings.push_back({.tickets = static_cast<int>(record["tickets"].AsInteger()),
                                 .wins = static_cast<int>(record["statsWins"].AsInteger()),
                                 .draws = static_cast<int>(record["statsDraws"].AsInteger()),
                                 .losses = static_cast<int>(record["statsLoses"].AsInteger()),
                                 .rating = rows.Int(1)});
        }
        return standings;
    }

    /// Both score at least once, at their own ends, and the match runs to its time.
    static void PlayToTheEnd(Peer& first, Peer& second) {
        for (Peer* scorer : {&first, &second}) {
            scorer->Do("autoplay on");
            scorer->Do("until-true match /score/0 >= 1 90");
            scorer->Do("autoplay off");
        }
        Both(first, second, "autoplay on");
        Both(first, second, "until-true match /over == true " + std::to_string(2 * kMatchSeconds));
        const Json firstEnd = first.Match(), secondEnd = second.Match();
        EXPECT_EQ(firstEnd["exit"].AsString(), "");
        const auto goals = [](const Json& end, int side) { return end["score"].Items().at(side).AsInteger(); };
        EXPECT_TRUE(goals(firstEnd, 0) == goals(secondEnd, 1) && goals(firstEnd, 1) == goals(secondEnd, 0))
            << firstEnd.Dump() << " " << secondEnd.Dump();
        EXPECT_GE(goals(firstEnd, 1), 1);
        EXPECT_GE(goals(secondEnd, 1), 1);
        Both(first, second, "until-scene PVPMenu 30");
    }

    /// Each has spent one ticket and has one result, the mirror of the other's.
    void ExpectOneResultEach() const {
        const std::vector<Standing> standings = Standings();
        ASSERT_EQ(standings.size(), 2u);
        const auto [first, second] = std::pair(standings[0], standings[1]);
        for (const Standing& each : standings) {
            EXPECT_EQ(each.tickets, kStartingTickets - 1);
            EXPECT_EQ(each.Results(), 1);
        }
        EXPECT_EQ(first.wins, second.losses);
        EXPECT_EQ(first.draws, second.draws);
        EXPECT_EQ(first.rating > 0, first.wins == 1);
        EXPECT_EQ(second.rating > 0, second.wins == 1);
    }

    engine::TemporaryFolder folder;
    std::string firstSave, secondSave;
};

TEST_F(OnlineMatchTest, TwoPlayersPlayAWholeMatchAndEachReportsTheMirrorOfTheOther) {
    {
        ServerProcess server = StartServer();
        auto [first, second] = Players(server.Url());
        KickOff(first, second);
        PlayToTheEnd(first, second);
    }
    ExpectOneResultEach();
}

TEST_F(OnlineMatchTest, AMatchOverALateJitteryAndLossyNetworkEndsTheSameOnBothSides) {
    BadNetwork network({.roundTripMilliseconds = 150, .jitterMilliseconds = 20, .loss = 0.05});
    {
        ServerProcess server = StartServer({"--public-relay-port", std::to_string(network.Port())});
        network.ForwardTo(server.RelayPort());
        auto [first, second] = Players(server.Url());
        KickOff(first, second);
        PlayToTheEnd(first, second);
    }
    EXPECT_GT(network.Lost(), 0);
    ExpectOneResultEach();
}

TEST_F(OnlineMatchTest, WhoIsLeftWhenTheRivalVanishesWinsByDefault) {
    {
        ServerProcess server = StartServer();
        auto [first, second] = Players(server.Url());
        PlayAWhile(first, second);
        second.Stop(SIGKILL);

        first.Do("until-true match /over == true 20");
        const Json end = first.Match();
        EXPECT_EQ(end["exit"].AsString(), "RivalExit");
        EXPECT_EQ(end["score"].Dump(), "[1,0]");
        first.Do("until-scene PVPMenu 30");
    }
    const std::vector<Standing> standings = Standings();
    ASSERT_EQ(standings.size(), 2u);
    EXPECT_EQ(standings[0].tickets + standings[1].tickets, 2 * (kStartingTickets - 1));
    const int winners = (standings[0].wins == 1) + (standings[1].wins == 1);
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(standings[0].Results() + standings[1].Results(), 1);
}

// A rival waits in a match, says hello and nothing more once the game has joined it: the game counts it as no rival,
// and the computer steps in when it would have had nobody come.
TEST_F(OnlineMatchTest, ARivalWhoSaysNothingToThePlayerGivesWayToTheComputer) {
    ServerProcess server = StartServer();
    Peer player(server.Url(), 1, firstSave);
    for (const std::string& command :
         {"until Dashboard", "wait 1", "tap Play", "until Cards/Online", "wait 0.5", "tap Cards/Online",
          "until Tickets", "wait 1", "touch 1 down 20 400", "touch 1 up 20 400", "wait 1"}) {
        player.Do(command);
    }
    const HelloOnlyRival rival(server.Url(), server.RelayPort(), 1);
    for (int i = 0; i < 100 && !rival.Seated(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(rival.Seated());

    player.Do("tap PlayArea/Play");
    player.Do("until \"Looking for a rival...\" 5");
    // Alone, the search gives way to the computer 1 + 10 s after it starts, which shows its rival for 2.85 s.
    player.Do("until-scene BotGame 15");
}

TEST_F(OnlineMatchTest, WhenTheServerDiesBothLeaveWithoutAResult) {
    ServerProcess server = StartServer();
    auto [first, second] = Players(server.Url());
    PlayAWhile(first, second);
    server.Stop(SIGKILL);

    // Without a result to show, the match is gone within a frame.
    Both(first, second, "until-true match /exit == \"CloudTimeout\" 20");
    Both(first, second, "until-scene PVPMenu 30");
    const std::vector<Standing> standings = Standings();
    ASSERT_EQ(standings.size(), 2u);
    for (const Standing& each : standings) {
        EXPECT_EQ(each.tickets, kStartingTickets - 1);
        EXPECT_EQ(each.Results(), 0);
    }
}

}  // namespace
}  // namespace strivix
