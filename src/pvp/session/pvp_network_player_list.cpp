/*
 * Exchanges display names between the peers of a session through a networked list of entries. When
 * a list spawns, each peer sends its own name to the list's authority, where Sign checks the
 * sender and stores the entry. A change runs OnPlayersChange, which on the authority waits for a
 * full session, passes the names on and sets ready. RemovePlayer takes out a player who leaves.
 */
#include "pvp/session/pvp_network_player_list.h"

#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "platform/network/network_runner.h"
#include "pvp/pvp_search_view.h"
#include "pvp/pvp_utils.h"

namespace strivix {

ENGINE_COMPONENT(PVPNetworkPlayerList);

void PVPNetworkPlayerList::Spawned() {
    XDebug::Log("<color=#aaaaff><b>+ PVP NetworkPlayerList Spawned</b></color> (" + Self()->Name() + ")", Mask::PvP);
    Runner()->onPlayerLeft.Add(this, &PVPNetworkPlayerList::RemovePlayer);
    RPC_SetPlayerDisplayInfo(Runner()->LocalPlayer(), TruncateUtf16(PVPUtils::GetPlayerDisplayInfo(), kMaxCharacters));
    if (const auto screen = PVPSearchView::GetActiveInstance()) {
        screen->AddNetworkPlayerList(GetNetworkObject()->Authority(), this);
    }
}

void PVPNetworkPlayerList::Despawned() {
    XDebug::Log("<color=#aaaaff><b>- PVP NetworkPlayerList Despawned</b></color>", Mask::PvP);
}

std::map<int, std::string> PVPNetworkPlayerList::GetPlayersDisplayInfo() const {
    std::map<int, std::string> infos;
    for (const Entry& entry : _playersDisplayInfo.Get()) infos[entry.player] = entry.displayInfo;
    return infos;
}

void PVPNetworkPlayerList::Sign(const int& player, const std::string& displayInfo) {
    // The sender comes from the call itself, not from its arguments, so a peer cannot sign under
    // another's number.
    if (player != CurrentCall().sender) {
        XDebug::LogWarning(Format("Player {0} may not sign for player {1}", CurrentCall().sender, player), Mask::PvP);
        return;
    }
    // Dropping an earlier entry keeps one per player, so signing twice cannot pass for two players
    // in the size check of OnPlayersChange.
    RemovePlayer(player);
    std::vector<Entry> entries = _playersDisplayInfo.Get();
    // Cut again here, because the text comes from a peer that may not have cut it.
    entries.push_back({player, TruncateUtf16(displayInfo, kMaxCharacters)});
    _playersDisplayInfo.Set(std::move(entries));
}

void PVPNetworkPlayerList::RemovePlayer(int player) {
    if (!HasAuthority()) return;
    std::vector<Entry> entries = _playersDisplayInfo.Get();
    std::erase_if(entries, [player](const Entry& entry) { return entry.player == player; });
    _playersDisplayInfo.Set(std::move(entries));
}

void PVPNetworkPlayerList::OnPlayersChange() {
    if (!HasAuthority() || _playersDisplayInfo.Get().size() != protocol::kSessionCapacity) return;
    const int localPlayer = Runner()->LocalPlayer();
    XDebug::Log(Format("<color=#aaaaff><b>Players are ready for {0}!</b></color>", localPlayer), Mask::PvP);
    const Ref<PVPSearchView> screen = PVPSearchView::GetActiveInstance();
    for (const auto& [player, displayInfo] : _playersDisplayInfo.Get()) {
        PVPUtils::SetNetworkPlayerDisplayInfo(player, displayInfo);
        if (screen && player != localPlayer) screen->OnRemoteNameReceived(player, displayInfo);
    }
    // Set last, so that the names are already handed to PVPUtils when ready turns true.
    ready.Set(true);
}

}  // namespace strivix
