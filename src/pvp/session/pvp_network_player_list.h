#pragma once

#include <map>

#include "app/common.h"
#include "platform/network/network_behaviour.h"

namespace strivix {

/// How two peers learn who they are. Each spawns one list and signs both; a list's owner marks it ready when it holds
/// both names, and hands them to PVPUtils and to the search screen.
class PVPNetworkPlayerList final : public platform::NetworkBehaviour {
public:
    static constexpr int kMaxCharacters = 32;

    bool IsReady() const { return ready.Get(); }
    std::map<int, std::string> GetPlayersDisplayInfo() const;

    /// A player can name only themselves.
    platform::RemoteCall<int, std::string> RPC_SetPlayerDisplayInfo{
        this, {this, &PVPNetworkPlayerList::Sign}, platform::CallFrom::Anyone, platform::CallOn::Authority};

private:
    struct Entry {
        int player = 0;
        std::string displayInfo;
        bool operator==(const Entry&) const = default;
        ENGINE_RECORD(player, displayInfo)
    };

    void Spawned() override;
    void Despawned() override;

    void Sign(const int& player, const std::string& displayInfo);
    void RemovePlayer(int player);
    void OnPlayersChange();

    platform::Networked<std::vector<Entry>> _playersDisplayInfo{
        this, "_playersDisplayInfo", {this, &PVPNetworkPlayerList::OnPlayersChange}};
    platform::Networked<bool> ready{this, "IsReady"};
};

}  // namespace strivix
