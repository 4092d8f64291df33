#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "platform/realtime.h"

namespace strivix {

namespace platform {
class NetworkRunner;
}  // namespace platform

using platform::NetworkRunner;
using platform::ShutdownReason;
using protocol::PlayerNumber;

/// The networked session of an online match.
class IQVDNetworkController : public IControllerBase {
public:
    /// A scene's load starts at `UnloadOriginalScene` and is done at `ConnectingClients`. `Waiting` is never entered.
    ENGINE_NESTED_ENUM(Stage, Disconnected, StartingUp, UnloadOriginalScene, ConnectingServer, ConnectedServer,
                       ConnectingClients, Connected, Waiting)

    Event<PlayerNumber> onPlayerJoined;  ///< Also for this player.
    Event<PlayerNumber> onPlayerLeft;
    /// Only for a session that ends by itself: ShutdownAll raises nothing.
    Event<ShutdownReason> onShutdown;
    /// The search is over and its session shut down, so a bot should step in.
    Event<> onNoPlayerFound;
    Event<Stage> onNetworkStateUpdated;

    /// Makes one if there is none.
    virtual Ref<NetworkRunner> getNetworkRunner() = 0;
    /// Abandons an earlier search. `callback` runs once, when a rival has joined and the session is closed.
    virtual void ConnectToGame(int playerLevel, Action callback) = 0;
    /// Ends the session, or the search for one. The stage changes without its event.
    virtual void ShutdownAll(bool changeState = true, Stage newStage = Stage::Disconnected,
                             ShutdownReason reason = ShutdownReason::OperationCanceled) = 0;
    virtual bool isNetworkRunnerNull() const = 0;

    /// Whether this peer is the master, who loads the scenes.
    virtual bool HasSceneAuthority() const = 0;
    /// Begins the exchange of names. See PVPNetworkPlayerList.
    virtual void SpawnPlayerList() = 0;
    /// For the master: takes both peers to the match and sets it going.
    virtual void LoadMatch() = 0;
};

}  // namespace strivix
