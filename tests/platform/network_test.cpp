// Two peers in one world.
#include <enet/enet.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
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

/// ENet connections from many addresses that never show a ticket, each opened again at once whenever the relay closes
/// it or does not take it, as an attacker's program would.
class TicketlessFlood {
public:
    TicketlessFlood(int relayPort, int addresses, int connectionsEach) {
        enet_address_set_host(&relay_, "127.0.0.1");
        relay_.port = static_cast<enet_uint16>(relayPort);
        for (int i = 0; i < addresses; ++i) {
            ENetAddress from{};
            enet_address_set_host(&from, fmt::format("127.0.3.{}", 1 + i).c_str());
            ENetHost* host = enet_host_create(&from, connectionsEach, 2, 0, 0);
            if (host == nullptr) throw std::runtime_error("no socket for the flood");
            hosts_.push_back(host);
            for (int n = 0; n < connectionsEach; ++n) enet_host_connect(host, &relay_, 2, 0);
        }
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~TicketlessFlood() {
        thread_.request_stop();
        thread_.join();
        for (ENetHost* host : hosts_) enet_host_destroy(host);
    }

    TicketlessFlood(const TicketlessFlood&) = delete;
    TicketlessFlood& operator=(const TicketlessFlood&) = delete;

    /// How many the relay holds now.
    int Held() const { return held_; }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (ENetHost* host : hosts_) {
                for (ENetEvent event{}; enet_host_service(host, &event, 0) > 0;) {
                    if (event.type == ENET_EVENT_TYPE_CONNECT) {
                        ++held_;
                        event.peer->data = this;
                    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                        if (std::exchange(event.peer->data, nullptr) != nullptr) --held_;
                        enet_host_connect(host, &relay_, 2, 0);
                    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        enet_packet_destroy(event.packet);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ENetAddress relay_{};
    std::vector<ENetHost*> hosts_;
    std::atomic<int> held_ = 0;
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

    static Ref<NetworkRunner> Join(Realtime& realtime) {
        const Ref<NetworkRunner> runner = Object::Create("Runner")->Add<NetworkRunner>();
        runner->Self()->KeepAcrossScenes();
        runner->Start(realtime, {.properties = 1, .scenes = {"Arena"}, .templates = {"puppet"}});
        return runner;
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

}  // namespace
}  // namespace strivix::platform
