// Two peers in one world.
#include <gmock/gmock.h>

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

}  // namespace
}  // namespace strivix::platform
