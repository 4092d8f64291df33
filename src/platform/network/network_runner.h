#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scenes.h"
#include "platform/network/network_object.h"
#include "platform/realtime.h"

namespace strivix::platform {

/// One peer's part in one online session, from the search to the shutdown, after which it destroys its object.
/// Each peer has authority over what it spawns; the master, who is the longest there, loads the scenes.
class NetworkRunner final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(State, Idle, Starting, Running, StartFailed, ShuttingDown)

    static constexpr float kTickSeconds = 1.0f / 60;

    /// The other peer is a stranger, who can make this one load and spawn only what is listed here.
    struct Session {
        engine::Json properties;
        std::set<std::string> scenes;
        std::set<std::string> templates;
    };

    /// Leads to onStarted, or else to the state StartFailed with no event at all.
    void Start(Realtime& realtime, Session session);
    /// Takes effect at the next update, so it is safe inside any callback; what was sent still arrives.
    void Shutdown(ShutdownReason reason);

    State GetState() const { return state_; }
    /// Why the start failed, or why it is shutting down.
    ShutdownReason Reason() const { return reason_; }

    const std::string& SessionName() const { return sessionName_; }
    PlayerNumber LocalPlayer() const { return localPlayer_; }
    int PlayerCount() const { return static_cast<int>(players_.size()); }
    /// Those here who have said something, oneself included. A peer says hello as it is seated and to each who joins
    /// after it, so a rival who has said nothing since is holding a seat and not playing.
    int PlayersHeard() const;
    bool IsMaster() const { return !players_.empty() && *players_.begin() == localPlayer_; }
    void CloseSession();
    int Tick() const { return tick_; }
    double RoundTripSeconds() const { return link_ ? link_->RoundTripSeconds() : 0; }
    /// Since the start: what went to the relay, and what came from it.
    int MessagesSent() const { return messagesSent_; }
    int MessagesReceived() const { return messagesReceived_; }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    /// For the master: on both peers. A single load despawns everything. What the other peer sends waits meanwhile.
    void LoadScene(const std::string& name, engine::LoadMode mode);

    using Prepare = std::function<void(NetworkObject&)>;
    /// Identity and authority are set, then `prepare` runs, then the enable steps, then Spawned. Empty if refused.
    engine::Ref<NetworkObject> Spawn(const engine::Template& source, engine::Vec3 position = {},
                                     engine::Quat rotation = engine::kNoRotation, const Prepare& prepare = {});
    /// Needs authority. The object is destroyed at the end of the frame.
    void Despawn(engine::Ref<NetworkObject> object);

    engine::Event<> onStarted;
    /// Also for oneself, and for who was there first.
    engine::Event<PlayerNumber> onPlayerJoined;
    /// Their objects are despawned just afterwards.
    engine::Event<PlayerNumber> onPlayerLeft;
    engine::Event<> onSceneLoadStart;
    engine::Event<> onSceneLoadDone;
    engine::Event<ShutdownReason> onShutdown;

private:
    friend class NetworkObject;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { link_.reset(); }

    void Send(protocol::RelayMessage message);
    void Exchange();
    void HandleInbox();
    void Handle(const protocol::RelayMessage& message);
    void HandleForObject(const protocol::RelayMessage& message);
    void NoticeEndOfLink();
    void FinishShutdown();
    void RunTicks();
    void SendStates();

    void BeginLoad(const std::string& name, engine::LoadMode mode);
    void FinishLoad();
    engine::Ref<NetworkObject> Build(const protocol::RelayMessage& spawn, const Prepare& prepare);
    void RemovePlayer(PlayerNumber player);
    void Remove(engine::Ref<NetworkObject> object);
    std::vector<engine::Ref<NetworkObject>> Objects() const;

    State state_ = State::Idle;
    ShutdownReason reason_ = ShutdownReason::Ok;
    Session session_;
    std::unique_ptr<RealtimeLink> link_;
    std::deque<protocol::RelayMessage> inbox_;
    std::string sessionName_;
    PlayerNumber localPlayer_ = kNoPlayer;
    std::set<PlayerNumber> players_;
    std::set<PlayerNumber> heard_;  ///< the others who have said something
    std::map<int, engine::Ref<NetworkObject>> objects_;
    int objectsSpawned_ = 0;
    int loadsPending_ = 0;
    int tick_ = 0;
    int lastStateTick_ = 0;
    int messagesSent_ = 0;
    int messagesReceived_ = 0;
    float untickedSeconds_ = 0;
};

}  // namespace strivix::platform
