#pragma once

#include <vector>

#include "platform/network/network_behaviour.h"

namespace strivix::platform {

/// The identity of something that a NetworkRunner has spawned on both peers. It goes on the template's root.
class NetworkObject final : public engine::Component {
public:
    int Id() const { return id_; }
    engine::Ref<NetworkRunner> Runner() const { return runner_; }
    bool IsSpawned() const { return bool(runner_); }

    /// The player whose state of it counts.
    PlayerNumber Authority() const { return authority_; }
    bool HasAuthority() const;
    /// Only for a "transferable" object. It is always granted, after a trip to the relay, and then holds for at least
    /// one frame.
    void RequestAuthority();

    /// Whether it gets network ticks on this peer without having authority. Off at first.
    void SetSimulated(bool simulated) { simulated_ = simulated; }

    void Describe(engine::Description& description) override;

private:
    friend class NetworkRunner;
    friend class RemoteCallBase;

    void OnDestroy() override { Detach(); }

    void Attach(NetworkRunner& runner, int id, PlayerNumber authority);
    void AnnounceSpawn();
    void Detach();
    void SetAuthority(PlayerNumber player);
    void Tick();
    void Render();

    engine::Json WriteState() const;
    void ReadState(const protocol::RelayMessage& state);
    void MakeCall(NetworkBehaviour& behaviour, int index, engine::Json::Array arguments);
    void ReceiveCall(const protocol::RelayMessage& message);
    static void RunCall(NetworkBehaviour& behaviour, int index, const engine::Json::Array& arguments, CallInfo info);

    template <class Step>
    void ForEachBehaviour(std::string_view during, Step step);

    bool transferable_ = false;
    bool simulated_ = false;
    engine::Ref<NetworkRunner> runner_;
    int id_ = 0;
    PlayerNumber authority_ = kNoPlayer;
    std::vector<engine::Ref<NetworkBehaviour>> behaviours_;
    int lastStateTick_ = -1;
    /// Sent and received. A state written at a lower count predates a call that has already run here.
    int callsExchanged_ = 0;
};

}  // namespace strivix::platform
