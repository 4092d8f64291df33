#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/records/pvp_season_data.h"
#include "protocol/error.h"
#include "protocol/leaderboards.h"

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
    std::int64_t nextTicketTS = 0;  // 64 bits, so that tickets keep coming after 2038
    std::int64_t nowTS = 0;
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

struct ResultPlayfabPVP {
    std::string command;
    std::optional<PlayfabDataPVP> data;
    int deltaMMR = 0;
    std::optional<std::string> error;  ///< The function refused.
    ENGINE_RECORD(command, data, deltaMMR, error)
};

using Leaderboard = std::vector<protocol::LeaderboardEntry>;

struct CacheLeaderboard {
    std::string playerId;
    std::optional<Leaderboard> leaderboard;
    std::optional<Leaderboard> leaderboardAroundMe;
    std::map<std::string, int> playerStatistics;
    Shared<PlayfabDataPVP> playerLastTicket;
};

/// The backend calls of online play, and what they last answered. Nothing is retried, a failure leaves the cache as it
/// was, and any callback may be empty.
class PVPBackend {
public:
    using OnTicket = Callback<const PlayfabDataPVP&>;
    using OnRating = Callback<const ResultPlayfabPVP&>;
    using OnLeaderboard = Callback<const Leaderboard&>;
    using OnFailure = Callback<const std::string&>;
    using OnError = Callback<const protocol::Error&>;

    // ---- Cloud functions

    /// The commands are "getTicketAndSyncMMR", "get", "watchAd", "redeem" and "consume", whose `param` is 1 against a
    /// bot and 2 against a person.
    static void QueryPlayerTicketManager(const std::string& command, int param, OnTicket resultCallback = {},
                                         OnFailure errorCallback = {});
    /// `code` is one of Constants::PVP_MATCHCODE_*.
    static void QueryUpdateMMR(int code, OnRating resultCallback = {}, OnFailure errorCallback = {});
    static void QueryWinMMR(OnRating resultCallback = {});
    static void QueryLoseMMR(OnRating resultCallback = {});
    static void QueryDrawMMR(OnRating resultCallback = {});
    static void QueryDeletePlayerPvP(Action resultCallback, OnFailure errorCallback);

    // ---- Reads

    /// Answers at once when the season and its rewards are already held.
    static void QueryGetTitleDataPVP(Action resultCallback, OnFailure errorCallback);
    // With `forceCache`, a list that was read before is handed over at once.
    static void QueryLeaderboard(bool forceCache, int maxResultCount, OnLeaderboard resultCallback,
                                 OnError errorCallback);
    static void QueryLeaderboardAroundMe(bool forceCache, int maxResultCount, OnLeaderboard resultCallback,
                                         OnError errorCallback);
    static void QueryPlayerStatistics(Callback<const protocol::StatisticsResult&> resultCallback,
                                      OnError errorCallback);
    /// Answers at once when the rating is cached.
    static void QueryPlayerMMR(Callback<int> resultCallback, OnError errorCallback);

    // ---- The name that leaderboards show

    static void OnReceiveDisplayName(const std::string& displayName);
    static void QuerySyncDisplayName();

    // ---- The cache. It belongs to the logged-in player, and starts afresh for another.

    /// Empty until a cloud function has answered.
    static Shared<PlayfabDataPVP> GetCachedTicketData() { return CheckCache().playerLastTicket; }
    static bool HasCachedPlayerStat(const std::string& key) { return CheckCache().playerStatistics.contains(key); }
    static int GetCachedPlayerStat(const std::string& key, int defaultValue);
    static void SetCachedPlayerStat(const std::string& key, int value, bool log);
    static bool IsMe(const std::string& playerId) { return !playerId.empty() && playerId == CheckCache().playerId; }
    static void ClearCache() { _cache = {}; }
    /// Forgets the cache, and the display name known to be stored.
    static void cleanStatics() {
        ClearCache();
        receivedDisplayName.clear();
    }
    /// Keeps only the tuning of matchmaking.
    static void ClearCacheSeasonReset();

private:
    using CachedLeaderboard = std::optional<Leaderboard> CacheLeaderboard::*;

    static CacheLeaderboard& CheckCache();
    static void CacheTuning(const PlayfabDataPVP& data);
    static void ApplyResult(const ResultPlayfabPVP& result);
    static void ParseProfileItem(protocol::LeaderboardEntry& entry);
    static void SyncPlayerInLeaderboard(std::optional<Leaderboard>& list, int delta);
    template <class Request>
    static void ReadLeaderboard(const char* query, const Request& request, CachedLeaderboard slot, bool forceCache,
                                OnLeaderboard resultCallback, OnError errorCallback);

    static inline CacheLeaderboard _cache;
    static inline std::string receivedDisplayName;
};

}  // namespace strivix
