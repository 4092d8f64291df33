// Two peers in one world.
#include <enet/enet.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "main/desktop/embedded_relay.h"
#include "platform/client/backend_client.h"
#include "platform/client/http_connection.h"
#include "platform/client/relay_client.h"
#include "platform/network/network_runner.h"
#include "platform/network/network_statistics.h"
#include "processes/server_process.h"
#include "support/service_caller.h"
#include "support/world_test.h"

namespace strivix::platform {
namespace {

using namespace engine;

/// ENet hosts that an attacker's program connects to the relay from, one on each of a run of loopback addresses.
struct ClientHosts {
    ClientHosts(int relayPort, int subnet, int addresses, int peersEach) {
        enet_address_set_host(&relay, "127.0.0.1");
        relay.port = static_cast<enet_uint16>(relayPort);
        for (int i = 0; i < addresses; ++i) {
            ENetAddress from{};
            enet_address_set_host(&from, fmt::format("127.0.{}.{}", subnet, 1 + i).c_str());
            ENetHost* host = enet_host_create(&from, peersEach, 2, 0, 0);
            if (host == nullptr) throw std::runtime_error("no socket for the attacker");
            hosts.push_back(host);
        }
    }

    ~ClientHosts() {
        for (ENetHost* host : hosts) enet_host_destroy(host);
    }

    ClientHosts(const ClientHosts&) = delete;
    ClientHosts& operator=(const ClientHosts&) = delete;

    ENetAddress relay{};
    std::vector<ENetHost*> hosts;
};

/// ENet connections from many addresses that never show a ticket, each opened again at once whenever the relay closes
/// it or does not take it, as an attacker's program would.
class TicketlessFlood {
public:
    TicketlessFlood(int relayPort, int addresses, int connectionsEach)
        : hosts_(relayPort, 3, addresses, connectionsEach) {
        for (ENetHost* host : hosts_.hosts) {
            for (int n = 0; n < connectionsEach; ++n) enet_host_connect(host, &hosts_.relay, 2, 0);
        }
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    /// How many the relay holds now.
    int Held() const { return held_; }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (ENetHost* host : hosts_.hosts) {
                for (ENetEvent event{}; enet_host_service(host, &event, 0) > 0;) {
                    if (event.type == ENET_EVENT_TYPE_CONNECT) {
                        ++held_;
                        event.peer->data = this;
                    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                        if (std::exchange(event.peer->data, nullptr) != nullptr) --held_;
                        enet_host_connect(host, &hosts_.relay, 2, 0);
                    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        enet_packet_destroy(event.packet);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ClientHosts hosts_;
    std::atomic<int> held_ = 0;
    std::jthread thread_;
};

/// Connections that an attacker with tickets seats at the relay, one at a time, each in a match of the given
/// properties, and keeps up: with no game traffic at all, or with a hello once seated and nothing after it.
class SeatHoard {
public:
    SeatHoard(int relayPort, int addresses, bool speaks)
        : speaks_(speaks), hosts_(relayPort, 4, addresses, kPeersEach) {
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    /// Whether the relay seated a connection from the address with this ticket, within a few seconds.
    /// Each address may hold the relay's 64 places, and as many connections that the relay has closed.
    bool Seat(int address, const std::string& ticket, const Json& properties) {
        auto seat = std::make_shared<Seated>();
        seat->join = ToJsonText(protocol::RelayMessage{.kind = Kind::Join, .name = ticket, .data = properties});
        std::future<bool> seated = seat->seated.get_future();
        {
            const std::scoped_lock lock(mutex_);
            requests_.emplace_back(address, std::move(seat));
        }
        return seated.wait_for(std::chrono::seconds(3)) == std::future_status::ready && seated.get();
    }

    /// How many of its seats the relay still keeps.
    int Held() const { return held_; }
    /// How many of its seats have been told of a second player in their match.
    int Paired() const { return paired_; }

private:
    using Kind = protocol::RelayMessage::Kind;
    static constexpr int kPeersEach = 128;

    struct Seated {
        std::string join;
        std::promise<bool> seated;
        bool answered = false;
        bool held = false;

        void Answer(bool yes) {
            if (!std::exchange(answered, true)) seated.set_value(yes);
        }
    };

    static void SendText(ENetPeer* peer, const std::string& text) {
        enet_peer_send(peer, 0, enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            {
                const std::scoped_lock lock(mutex_);
                for (auto& [address, seat] : requests_) {
                    ENetPeer* peer = enet_host_connect(hosts_.hosts.at(address), &hosts_.relay, 2, 0);
                    if (peer == nullptr) {
                        seat->Answer(false);
                        continue;
                    }
                    peer->data = seat.get();
                    seats_.push_back(std::move(seat));
                }
                requests_.clear();
            }
            for (ENetHost* host : hosts_.hosts) {
                for (ENetEvent event{}; enet_host_service(host, &event, 0) > 0;) Handle(event);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (const auto& seat : seats_) seat->Answer(false);
    }

    void Handle(const ENetEvent& event) {
        auto* seat = static_cast<Seated*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SendText(event.peer, seat->join);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const auto message = protocol::RelayMessage::Decode(
                std::string_view(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength));
            enet_packet_destroy(event.packet);
            if (message && message->kind == Kind::PlayerJoined && message->player == 2) ++paired_;
            if (!message || message->kind != Kind::Joined || seat->answered) return;
            seat->held = true;
            ++held_;
            if (speaks_) SendText(event.peer, ToJsonText(protocol::RelayMessage{.kind = Kind::Hello}));
            seat->Answer(true);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            if (std::exchange(seat->held, false)) --held_;
            seat->Answer(false);
        }
    }

    const bool speaks_;
    ClientHosts hosts_;
    std::mutex mutex_;
    std::vector<std::pair<int, std::shared_ptr<Seated>>> requests_;
    std::vector<std::shared_ptr<Seated>> seats_;
    std::atomic<int> held_ = 0;
    std::atomic<int> paired_ = 0;
    std::jthread thread_;
};

class Puppet final : public NetworkBehaviour {
public:
    Networked<int> mood{this, "mood", {this, [this] { log += "mood" + std::to_string(mood.Get()) + " "; }}};
    RemoteCall<int> setMood{this, {this, [this](int value) { mood.Set(value); }}};
    RemoteCall<std::string> say{this, {this, &Puppet::Note}, CallFrom::Authority};
    RemoteCall<std::string> whisper{this, {this, &Puppet::Note}, CallFrom::Anyone, CallOn::Authority};
    std::string log;

private:
    void Note(const std::string& text) { log += text + std::to_string(CurrentCall().sender) + " "; }
    void OnEnable() override { log += HasAuthority() ? "mine " : "theirs "; }
};

ENGINE_COMPONENT(Puppet);

class NetworkTest : public WorldTest {
protected:
    NetworkTest() {
        Content::AddFile("scenes/Arena.json", R"({"objects": []})");
        Content::AddFile("templates/puppet.json", R"({"NetworkObject": {"transferable": true}, "Puppet": {},
            "RigidBody": {"gravity": false}, "SphereCollider": {"trigger": true}, "NetworkBody": {}})");
    }

    ~NetworkTest() override {
        for (const auto& runner : Scenes::FindAll<NetworkRunner>()) runner->Self()->Destroy();
        RunFrames();
    }

    static Ref<NetworkRunner> Join(Realtime& realtime, Json properties = 1) {
        const Ref<NetworkRunner> runner = Object::Create("Runner")->Add<NetworkRunner>();
        runner->Self()->KeepAcrossScenes();
        runner->Start(realtime, {.properties = std::move(properties), .scenes = {"Arena"}, .templates = {"puppet"}});
        return runner;
    }

    /// Runs frames until the condition holds or the patience runs out, and says whether it holds.
    bool Within(std::chrono::milliseconds patience, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames();
        }
        return condition();
    }

    /// Players logged in on the server, each with its way to the relay.
    struct Players {
        std::vector<std::unique_ptr<BackendClient>> backends;
        std::vector<std::unique_ptr<RelayClient>> relays;
    };

    Players LogIn(HttpConnection& http, const std::string& url, const std::vector<std::string>& names) {
        Players players;
        for (const std::string& name : names) {
            players.backends.push_back(std::make_unique<BackendClient>(http, "ES"));
            players.backends.back()->Call(protocol::LoginWithCustomId{name + "-device", true});
            players.relays.push_back(std::make_unique<RelayClient>(*players.backends.back(), url));
        }
        EXPECT_TRUE(Within(std::chrono::seconds(10), [&] {
            return std::ranges::all_of(players.backends, [](const auto& player) { return player->IsLoggedIn(); });
        }));
        return players;
    }

    /// Both are in one session.
    static bool Met(const Ref<NetworkRunner>& one, const Ref<NetworkRunner>& other) {
        return one && other && one->PlayerCount() == 2 && other->PlayerCount() == 2 &&
               one->SessionName() == other->SessionName();
    }

    static Ref<Puppet> PuppetOf(Ref<NetworkRunner> runner) {
        for (const Ref<Puppet>& puppet : Scenes::FindAll<Puppet>()) {
            if (puppet->Runner() == runner) return puppet;
        }
        return {};
    }

    void Meet() {
        first = Join(relay);
        second = Join(relay);
        RunFrames(2);
        first->Spawn("puppet", {1, 2, 3});
        RunFrames(2);
        original = PuppetOf(first);
        copy = PuppetOf(second);
    }

    EmbeddedRelay relay{clock};
    Ref<NetworkRunner> first, second;
    Ref<Puppet> original, copy;
};

TEST_F(NetworkTest, CallsObeyTheirRulesAndValuesComeFromTheAuthority) {
    Meet();
    original->say("hello");
    original->say(std::string(protocol::kMaxCallBytes, 'x'));
    original->whisper("own");
    copy->say("forbidden");
    copy->whisper("psst");
    EXPECT_EQ(original->log, "mine hello1 own1 ");
    RunFrames(3);
    original->mood.Set(4);
    RunFrames(6);

    EXPECT_EQ(original->log, "mine hello1 own1 psst2 mood4 ");
    EXPECT_EQ(copy->log, "theirs hello1 mood4 ");
}

TEST_F(NetworkTest, AStaleStateDoesNotUndoALaterCall) {
    Meet();
    second->SetEnabled(false);  // States pile up on their way.
    RunFrames(6);
    first->SetEnabled(false);
    second->SetEnabled(true);
    copy->setMood(7);
    RunFrames(3);
    EXPECT_EQ(copy->mood.Get(), 7);

    first->SetEnabled(true);
    RunFrames(3);
    original->mood.Set(8);
    RunFrames(6);
    EXPECT_EQ(copy->log, "theirs mood7 mood8 ");
}

TEST_F(NetworkTest, TheBodyFollowsWhoeverHasAuthorityAndBothClaimantsSeeTheirGrant) {
    Meet();
    copy->GetNetworkObject()->RequestAuthority();
    original->GetNetworkObject()->RequestAuthority();
    EXPECT_TRUE(RunUntil([&] { return copy->HasAuthority(); }, 1));
    RunFrames(2);
    ASSERT_TRUE(original->HasAuthority() && !copy->HasAuthority());

    original->Self()->Get<RigidBody>()->SetVelocity({6, 0, 0});
    RunFor(1);
    EXPECT_LT(glm::distance(copy->Self()->Position(), original->Self()->Position()), 0.4f);
}

TEST_F(NetworkTest, TheSurvivorBecomesMasterAndLosesTheLeaversObjects) {
    Meet();
    std::string events;
    first->onShutdown.Add(kNoOwner, [&](ShutdownReason reason) { events += EnumName(reason); });
    second->onPlayerLeft.Add(kNoOwner, [&](int player) { events += " left" + std::to_string(player); });
    second->LoadScene("Arena", LoadMode::Single);
    first->Shutdown(ShutdownReason::OperationCanceled);
    RunFrames(3);

    EXPECT_EQ(events, "OperationCanceled left1");
    EXPECT_FALSE(first || copy || Scenes::IsLoaded("Arena"));
    EXPECT_TRUE(second->IsMaster());
}

TEST_F(NetworkTest, TheStatisticsPanelFollowsTheSessionAndGoesWithItsRunner) {
    Content::AddFile("templates/statistics.json", R"({"children": [{"name": "Figures", "Label": {}}]})");
    Meet();
    const Ref<NetworkStatistics> statistics = first->Self()->Add<NetworkStatistics>();
    statistics->SetUpPanel("statistics");
    const Ref<Label> figures = Scenes::Find<Label>();
    ASSERT_TRUE(figures);
    EXPECT_THAT(figures->Text(), testing::HasSubstr("Master of 2 players"));
    EXPECT_THAT(figures->Text(), testing::HasSubstr("Objects 1"));

    const int sent = first->MessagesSent(), received = first->MessagesReceived();
    EXPECT_GT(sent, 0);
    original->mood.Set(3);
    RunFrames(6);
    EXPECT_GT(first->MessagesSent(), sent);
    EXPECT_GT(second->MessagesReceived(), received);
    EXPECT_EQ(figures->Text(), statistics->Text()) << "refreshed every frame";
    EXPECT_THAT(figures->Text(), testing::HasSubstr(fmt::format("Sent {},", first->MessagesSent())));

    first->Shutdown(ShutdownReason::Ok);
    RunFrames(3);
    EXPECT_FALSE(figures) << "the panel goes with its runner";
}

TEST_F(NetworkTest, TwoPlayersMeetOnARealServerAndNoticeItsEnd) {
    const TemporaryFolder folder;
    ServerProcess server({"--data", folder.Location()});
    HttpConnection http({server.Url()});
    BackendClient ana(http, "ES"), ben(http, "FR"), nobody(http, "GB");
    ana.Call(protocol::LoginWithCustomId{"ana-device-0001", true});
    ben.Call(protocol::LoginWithCustomId{"ben-device-0002", true});
    RelayClient anaRelay(ana, server.Url()), benRelay(ben, server.Url()), nobodysRelay(nobody, server.Url());
    const auto soon = [&](auto condition) {
        return RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(5)), condition(); }, 60);
    };

    ASSERT_TRUE(soon([&] { return ana.IsLoggedIn() && ben.IsLoggedIn(); }));
    first = Join(anaRelay);
    second = Join(benRelay);
    const Ref<NetworkRunner> refused = Join(nobodysRelay);
    EXPECT_TRUE(soon([&] { return first->PlayerCount() == 2 && second->PlayerCount() == 2; }));
    EXPECT_EQ(refused->GetState(), NetworkRunner::State::StartFailed);
    first->Spawn("puppet")->Self()->Get<Puppet>()->say("hello");
    EXPECT_TRUE(soon([&] { return PuppetOf(second) && PuppetOf(second)->log.starts_with("theirs hello"); }));

    std::optional<ShutdownReason> reason;
    second->onShutdown.Add(kNoOwner, [&](ShutdownReason why) { reason = why; });
    server.Stop(SIGKILL);
    EXPECT_TRUE(soon([&] { return !first && !second; }));
    EXPECT_EQ(reason, ShutdownReason::CloudTimeout);
}

// The relay's places are shared by address, and a connection that shows no ticket is dismissed as soon as one could
// have arrived: forty addresses that each keep forty such connections, and open them again as soon as they close, hold
// up neither a match under way nor two players who begin one.
TEST_F(NetworkTest, TwoPlayersBeginAMatchBesideFortyAddressesOfTicketlessConnections) {
    constexpr int kAddresses = 40, kConnectionsEach = 40;
    constexpr auto kPatience = std::chrono::seconds(10);
    const TemporaryFolder folder;
    ServerProcess server({"--data", folder.Location()});
    HttpConnection http({server.Url()});
    std::vector<std::unique_ptr<BackendClient>> players;
    std::vector<std::unique_ptr<RelayClient>> relays;
    for (const auto* name : {"ana", "ben", "cai", "dan"}) {
        players.push_back(std::make_unique<BackendClient>(http, "ES"));
        players.back()->Call(protocol::LoginWithCustomId{fmt::format("{}-device", name), true});
        relays.push_back(std::make_unique<RelayClient>(*players.back(), server.Url()));
    }
    const auto within = [&](auto patience, auto condition) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames();
        }
        return condition();
    };
    ASSERT_TRUE(within(kPatience, [&] {
        return std::ranges::all_of(players, [](const auto& player) { return player->IsLoggedIn(); });
    }));
    first = Join(*relays[0]);
    second = Join(*relays[1]);
    ASSERT_TRUE(within(kPatience, [&] { return first->PlayerCount() == 2 && second->PlayerCount() == 2; }));

    const int relayPort = ServiceCaller::LoggedIn(http, "eve-device").Call(protocol::GetRelayTicket{}).port;
    const TicketlessFlood flood(relayPort, kAddresses, kConnectionsEach);
    // Only the flood's own pace bounds how soon it fills the relay, and on a busy machine that pace is slow.
    ASSERT_TRUE(within(std::chrono::seconds(60), [&] { return flood.Held() >= 1000; })) << flood.Held();
    const Ref<NetworkRunner> third = Join(*relays[2]), fourth = Join(*relays[3]);
    EXPECT_TRUE(within(kPatience, [&] { return third->PlayerCount() == 2 && fourth->PlayerCount() == 2; }))
        << "the flood holds " << flood.Held() << " connections; the newcomers' runners are "
        << EnumName(third->GetState()) << " and " << EnumName(fourth->GetState());

    within(std::chrono::seconds(3), [] { return false; });  // past the flood's dismissals, and its returns
    EXPECT_EQ(third->PlayerCount() + fourth->PlayerCount(), 4);
    first->Spawn("puppet")->Self()->Get<Puppet>()->say("still here");
    EXPECT_TRUE(within(kPatience, [&] { return PuppetOf(second) && PuppetOf(second)->log == "theirs still here1 "; }))
        << "the flood displaced a seated player";
    EXPECT_EQ(first->PlayerCount(), 2);
    for (const auto& runner : Scenes::FindAll<NetworkRunner>()) runner->Self()->Destroy();
    RunFrames();  // before their links' clients go
}

// One account asks for ticket after ticket and seats each in a match of its own, saying hello in each, from sixteen
// addresses: it holds one seat, its last, and two newcomers begin a match beside it.
TEST_F(NetworkTest, AnAccountHoldsOneSeatAndTwoPlayersBeginAMatchBesideItsHoard) {
    constexpr int kAddresses = 16, kSeatsEach = 64;
    const TemporaryFolder folder;
    ServerProcess server({"--data", folder.Location()});
    HttpConnection http({server.Url()});
    Players players = LogIn(http, server.Url(), {"ana", "ben"});
    const ServiceCaller eve = ServiceCaller::LoggedIn(http, "eve-device");
    SeatHoard hoard(eve.Call(protocol::GetRelayTicket{}).port, kAddresses, true);
    int seated = 0;
    for (int n = 0; n < kAddresses * kSeatsEach; ++n) {
        if (!hoard.Seat(n % kAddresses, eve.Call(protocol::GetRelayTicket{}).ticket, Json::Object{{"hoard", n}})) break;
        ++seated;
    }
    EXPECT_GT(seated, kAddresses * kSeatsEach / 2) << "each of its joins is taken";
    EXPECT_TRUE(Within(std::chrono::seconds(2), [&] { return hoard.Held() <= 1; })) << hoard.Held() << " held";

    first = Join(*players.relays[0]);
    second = Join(*players.relays[1]);
    EXPECT_TRUE(Within(std::chrono::seconds(10), [&] { return Met(first, second); }))
        << "the hoard holds " << hoard.Held() << " seats; the newcomers' runners are " << EnumName(first->GetState())
        << " and " << EnumName(second->GetState());
    EXPECT_LE(hoard.Held(), 1);
    for (const auto& runner : Scenes::FindAll<NetworkRunner>()) runner->Self()->Destroy();
    RunFrames();  // before their links' clients go
}

// Five accounts each join with the game's own properties and say nothing, kept up by the transport alone (those who
// join together meet each other, and the last waits alone): once that waiting match is stale, two newcomers meet each
// other rather than a silent seat, and the silent seats are given back.
TEST_F(NetworkTest, SeatsWhosePlayersSayNothingCatchNoNewcomerAndAreGivenBack) {
    const Json properties = Json::Object{{"level", 1}, {"netVersion", 1}};
    const TemporaryFolder folder;
    ServerProcess server({"--data", folder.Location()});
    HttpConnection http({server.Url()});
    Players players = LogIn(http, server.Url(), {"ana", "ben"});
    std::vector<ServiceCaller> hoarders;
    for (int i = 0; i < 5; ++i) hoarders.push_back(ServiceCaller::LoggedIn(http, fmt::format("eve-{}-device", i)));
    SeatHoard hoard(hoarders[0].Call(protocol::GetRelayTicket{}).port, 1, false);
    for (const ServiceCaller& hoarder : hoarders) {
        ASSERT_TRUE(hoard.Seat(0, hoarder.Call(protocol::GetRelayTicket{}).ticket, properties));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(server::Relay::kSecondsFresh));

    first = Join(*players.relays[0], properties);
    second = Join(*players.relays[1], properties);
    EXPECT_TRUE(Within(std::chrono::seconds(10), [&] { return Met(first, second); }))
        << "the newcomers are in " << first->SessionName() << " and " << second->SessionName() << ", with "
        << first->PlayerCount() << " and " << second->PlayerCount() << " players";
    EXPECT_TRUE(Within(std::chrono::seconds(2), [&] { return first->PlayersHeard() + second->PlayersHeard() == 4; }))
        << "each hears the other's hello";
    EXPECT_TRUE(Within(std::chrono::seconds(3), [&] { return hoard.Held() == 0; })) << hoard.Held() << " held";
    EXPECT_TRUE(Met(first, second)) << "a match under way goes on";
    for (const auto& runner : Scenes::FindAll<NetworkRunner>()) runner->Self()->Destroy();
    RunFrames();  // before their links' clients go
}

// Two players who show their tickets and then say nothing until they hear of a rival, as clients that spoke the relay's
// protocol before the hello do, set out together: they meet.
TEST_F(NetworkTest, TwoPlayersWhoWaitForARivalBeforeTheySpeakMeet) {
    const TemporaryFolder folder;
    ServerProcess server({"--data", folder.Location()});
    HttpConnection http({server.Url()});
    const ServiceCaller ana = ServiceCaller::LoggedIn(http, "ana-device");
    const ServiceCaller ben = ServiceCaller::LoggedIn(http, "ben-device");
    const protocol::RelayTicket first = ana.Call(protocol::GetRelayTicket{});
    const std::string second = ben.Call(protocol::GetRelayTicket{}).ticket;
    SeatHoard players(first.port, 2, false);
    const Json properties = Json::Object{{"mode", "svc-test"}};
    ASSERT_TRUE(players.Seat(0, first.ticket, properties));
    ASSERT_TRUE(players.Seat(1, second, properties));
    EXPECT_TRUE(Within(std::chrono::seconds(3), [&] { return players.Paired() == 2; }))
        << players.Paired() << " of 2 told of a rival, " << players.Held() << " seated";
}

}  // namespace
}  // namespace strivix::platform
