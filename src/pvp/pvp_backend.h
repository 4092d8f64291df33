#pragma once

#include <map>

#include "app/records/pvp_season_data.h"

namespace strivix {

/// A finished season whose reward is still to be shown; none while the id is 0.
struct PlayfabPendingRewardsPVP {
    int seasonID = 0;
    int mmr = 0;
    ENGINE_RECORD(seasonID, mmr)
};

/// The player's tickets and standing, as the cloud functions report them. Times are Unix seconds.
struct PlayfabDataPVP {
    int tickets = 0;
    int maxTickets = 0;
    int nextTicketTS = 0;
    int nowTS = 0;
    int watchAdTime = 0;
    int mmr = 0;
    int statsWins = 0;
    int statsDraws = 0;
    int statsLoses = 0;
    int mmb = 0;
    int mmp = 0;
    int btm = 0;
    int mtime = 0;
    PlayfabPendingRewardsPVP pendingRewards;
    Shared<PvPSeasonData> newSeasonData = New<PvPSeasonData>();
    ENGINE_RECORD(tickets, maxTickets, nextTicketTS, nowTS, watchAdTime, mmr, statsWins, statsDraws, statsLoses, mmb,
                  mmp, btm, mtime, pendingRewards, newSeasonData)
};

/// The backend calls of online play, and what they last answered.
class PVPBackend {
public:
    static void OnReceiveDisplayName(const std::string& displayName) {}                                     // PENDING
    static void QueryDeletePlayerPvP(Action resultCallback, Callback<const std::string&> errorCallback) {}  // PENDING

    static void QueryPlayerTicketManager(const std::string& command, int param) {}  // PENDING
    static void QueryWinMMR() {}                                                    // PENDING
    static void QueryLoseMMR() {}                                                   // PENDING
    static void QueryDrawMMR() {}                                                   // PENDING

    /// Empty until a cloud function has answered.
    static Shared<PlayfabDataPVP> GetCachedTicketData() { return nullptr; }                            // PENDING
    static int GetCachedPlayerStat(const std::string& key, int defaultValue) { return defaultValue; }  // PENDING
    static void SetCachedPlayerStat(const std::string& key, int value, bool log) {}                    // PENDING
};

}  // namespace strivix
