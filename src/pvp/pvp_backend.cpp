/*
 * Sends the requests of online play and keeps their answers in one static cache that belongs to a
 * single player id. Cloud functions go through Execute, which separates an error raised by the
 * function from a call that failed; plain reads call the backend directly. Answers are written to
 * the cache before the caller's callback runs, so the callback can already read them there. Ticket
 * and rating requests need the season data in PVPUtils and fail at once without it, so
 * QueryGetTitleDataPVP or another source must have supplied it. CheckCache guards the cache by
 * emptying it when the player id changes.
 */
#include "pvp/pvp_backend.h"

#include <algorithm>

#include "app/constants.h"
#include "app/records/reward_data.h"
#include "app/utilities/json_utility_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "protocol/accounts.h"
#include "protocol/cloud_functions.h"
#include "protocol/data.h"
#include "pvp/pvp_utils.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

using namespace Constants;
using OnAnswer = Callback<const std::string&>;

constexpr char kNoData[] = "data=null";
constexpr char kNoSeason[] = "Season Data is null";

/// The cached values that tune matchmaking.
struct Tuning {
    const char* key;
    int PlayfabDataPVP::* member;
    // Stands in at a season reset when the key was never cached.
    int fallback;
};
// CacheTuning and ClearCacheSeasonReset both walk this table, so a new row is cached and survives
// a season reset without further code. Only the closing trace of the reset names the keys by hand.
constexpr Tuning kTuning[] = {{PVP_MATCHMAKING_POINTS_BOT, &PlayfabDataPVP::mmb, 1},
                              {PVP_MATCHMAKING_POINTS, &PlayfabDataPVP::mmp, 1},
                              {PVP_BOT_THRESOLD_MATCH, &PlayfabDataPVP::btm, 1},
                              {PVP_MATCH_TIME, &PlayfabDataPVP::mtime, 180}};

void Trace(const std::string& line) {
    XDebug::Log(line, Mask::Networking);
}

void Fail(const PVPBackend::OnFailure& errorCallback, const std::string& message) {
    XDebug::LogError(message, Mask::Networking);
    errorCallback(message);
}

PVPBackend::OnError WithMessage(PVPBackend::OnFailure errorCallback) {
    // Turns a callback that wants text into one that takes a protocol error. The copy made by the
    // capture keeps errorCallback alive until the answer comes.
    return {kNoOwner, [=](const protocol::Error& error) { Fail(errorCallback, error.message); }};
}

/// Tells analytics of a failed request before passing it on.
PVPBackend::OnError Reported(std::string query, std::string command, PVPBackend::OnError errorCallback) {
    // Wrapped around WithMessage, the order on failure is analytics, then the log, then the
    // caller.
    return {kNoOwner, [=](const protocol::Error& error) {
                PVPUtils::LogToAnalytics(query, command, error.message);
                errorCallback(error);
            }};
}

void PrintServerLogs(const protocol::CloudFunctionResult& answer) {
    for (const std::string& line : answer.logs) Trace(line);
}

void Execute(const std::string& function, Json parameter, OnAnswer onAnswer, PVPBackend::OnFailure onScriptError,
             PVPBackend::OnError onError) {
    // The parameter is dumped here because it is moved into the request further down.
    Trace(function + " " + parameter.Dump());
    const auto onResult = [=](const protocol::CloudFunctionResult& answer) {
        Trace(function + ": " + (answer.error ? answer.error->stackTrace : answer.result));
        PrintServerLogs(answer);
        // An answer can arrive and still carry an error from the function itself. That goes to
        // onScriptError as text, while onError is kept for calls that brought no result.
        answer.error ? Fail(onScriptError, answer.error->message) : onAnswer(answer.result);
    };
    platform::Get().backend.Call(protocol::ExecuteCloudFunction{function, std::move(parameter)}, {kNoOwner, onResult},
                                 std::move(onError));
}

/// Returns what was wrong, if anything.
std::optional<std::string> StoreTitleData(std::map<std::string, std::string> texts) {
    // The map is taken by value because operator[] needs a map that it may change: it adds an
    // empty text for a key that the answer lacks.
    const auto season = FromJsonText<PvPSeasonData>(texts[PVP_SEASON_DATA]);
    if (!season) return "Invalid PVP_SEASON_DATA";
    PVPUtils::SetPvPSeasonData(New<PvPSeasonData>(*season));

    // The season is already stored at this point. If the rewards cannot be read it stays, and
    // QueryGetTitleDataPVP asks again as long as the rewards held are empty.
    const auto rewards = FromJsonText<std::vector<Shared<RewardData>>>(texts[PVP_REWARD_DATA]);
    if (!rewards) return "Invalid PVP_REWARD_DATA";
    PVPUtils::SetPvPRewardsData(*rewards);
    // Saved only after parsing, so an unreadable text does not replace the local copy.
    PVPUtils::SaveLocalPvPRewards(texts[PVP_REWARD_DATA]);
    return std::nullopt;
}

}  // namespace

// ---- Cloud functions

void PVPBackend::QueryPlayerTicketManager(const std::string& command, int param, OnTicket resultCallback,
                                          OnFailure errorCallback) {
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    if (!season) return Fail(errorCallback, kNoSeason);
    // Logged before the request goes out, so a start counts even if the request then fails, but
    // not when the season is missing.
    if (command == "consume") PVPUtils::GetAnalytics()->LogPVP_OnStartGame(param);

    const auto onAnswer = [=](const std::string& text) {
        const auto result = FromJsonText<ResultPlayfabPVP>(text);
        // A refusal is checked before missing data, so the caller gets the function's own message
        // rather than the general one.
        if (result && result->error) return Fail(errorCallback, *result->error);
        if (!result || !result->data) return Fail(errorCallback, kNoData);
        PVPUtils::UpdateServerClock(*result->data);
        // Answers to the other commands replace the last ticket record but leave the cached rating
        // and tuning alone.
        if (command == "getTicketAndSyncMMR") CacheTuning(*result->data);
        CheckCache().playerLastTicket = New<PlayfabDataPVP>(*result->data);
        resultCallback(*result->data);
    };
    Execute(
        "PlayerTicketManager",
        Json::Object{
            {"command", command}, {"param", param}, {"seasonID", season->seasonID}, {"version", PVP_CLIENT_VERSION}},
        {kNoOwner, onAnswer}, errorCallback, Reported("queryTicketManager", command, WithMessage(errorCallback)));
}

void PVPBackend::CacheTuning(const PlayfabDataPVP& data) {
    SetCachedPlayerStat(PVP_LEADERBOARD, data.mmr, true);
    for (const Tuning& tuning : kTuning) {
        // Zero means nothing to store: with mmb 0 and mtime 180, the match time is cached and the
        // earlier bot value stays. The rating above is stored even when it is 0.
        if (data.*tuning.member != 0) SetCachedPlayerStat(tuning.key, data.*tuning.member, true);
    }
}

void PVPBackend::QueryUpdateMMR(int code, OnRating resultCallback, OnFailure errorCallback) {
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    if (!season) return Fail(errorCallback, kNoSeason);
    PVPUtils::CheckMatchEndHelpPending();

    const auto onAnswer = [=](const std::string& text) {
        const auto result = FromJsonText<ResultPlayfabPVP>(text);
        // Unlike the ticket request, this accepts an answer without data, because the rating
        // change alone is enough for ApplyResult.
        if (!result) return Fail(errorCallback, kNoData);
        if (result->error) {
            Fail(errorCallback, *result->error);
            return PVPUtils::LogToAnalytics("QueryUpdateMMR", "PlayerUpdateMMR", *result->error);
        }
        ApplyResult(*result);
        resultCallback(*result);
    };
    Execute("PlayerUpdateMMR",
            Json::Object{{"param", code}, {"seasonID", season->seasonID}, {"version", PVP_CLIENT_VERSION}},
            {kNoOwner, onAnswer}, errorCallback, WithMessage(errorCallback));
}

void PVPBackend::ApplyResult(const ResultPlayfabPVP& result) {
    // A change can only be added to a known rating: 1200 with -15 becomes 1185. With none cached
    // nothing is written, and QueryPlayerMMR will fetch the rating when asked. The check also runs
    // CheckCache, so the direct uses of _cache below concern the current player.
    if (HasCachedPlayerStat(PVP_LEADERBOARD)) {
        SetCachedPlayerStat(PVP_LEADERBOARD, GetCachedPlayerStat(PVP_LEADERBOARD, 0) + result.deltaMMR, true);
    }
    SyncPlayerInLeaderboard(_cache.leaderboard, result.deltaMMR);
    SyncPlayerInLeaderboard(_cache.leaderboardAroundMe, result.deltaMMR);
    if (!result.data) return;
    PVPUtils::UpdateServerClock(*result.data);
    _cache.playerLastTicket = New<PlayfabDataPVP>(*result.data);
}

// This and the two functions after it pass no failure callback, so a failure is logged but does
// not reach their caller.
void PVPBackend::QueryWinMMR(OnRating resultCallback) {
    QueryUpdateMMR(PVP_MATCHCODE_WIN, std::move(resultCallback));
}

void PVPBackend::QueryLoseMMR(OnRating resultCallback) {
    QueryUpdateMMR(PVP_MATCHCODE_LOSS, std::move(resultCallback));
}

void PVPBackend::QueryDrawMMR(OnRating resultCallback) {
    QueryUpdateMMR(PVP_MATCHCODE_DRAW, std::move(resultCallback));
}

void PVPBackend::QueryDeletePlayerPvP(Action resultCallback, OnFailure errorCallback) {
    // The content of the answer is ignored; arriving without an error is enough. The cache is
    // emptied first, so the callback finds nothing left of the deleted player.
    const auto onAnswer = [=] {
        ClearCache();
        resultCallback();
    };
    Execute("DeletePlayerPvP", Json::Object{{"param", 0}}, {kNoOwner, onAnswer}, errorCallback,
            Reported("QueryDeletePlayerPvP", "DeletePlayerPvP", WithMessage(errorCallback)));
}

// ---- Reads

void PVPBackend::QueryGetTitleDataPVP(Action resultCallback, OnFailure errorCallback) {
    // Both parts must be held, since a season stored without rewards is only half an answer.
    if (PVPUtils::GetPvPSeasonData() && !PVPUtils::GetPvPRewardsData().empty()) return resultCallback();
    const auto onResult = [=](const protocol::DataResult& result) {
        const auto problem = StoreTitleData(result.data);
        problem ? Fail(errorCallback, *problem) : resultCallback();
    };
    platform::Get().backend.Call(protocol::GetTitleData{.keys = {PVP_SEASON_DATA, PVP_REWARD_DATA}},
                                 {kNoOwner, onResult},
                                 Reported("QueryGetTitleDataPVP", "GetTitleData", WithMessage(errorCallback)));
}

template <class Request>
void PVPBackend::ReadLeaderboard(const char* query, const Request& request, CachedLeaderboard slot, bool forceCache,
                                 OnLeaderboard resultCallback, OnError errorCallback) {
    // The slot is a member pointer that picks one of the two cached lists. A list that was read
    // and came back empty still counts as read. CheckCache runs first, so the list handed over
    // belongs to the current player.
    if (forceCache && CheckCache().*slot) return resultCallback(*(_cache.*slot));
    const auto onResult = [=](protocol::LeaderboardResult result) {
        Trace(Format("{0}: {1} entries", query, result.entries.size()));
        // Names are filled in before the list is stored, so cached and fresh lists read the same.
        std::ranges::for_each(result.entries, ParseProfileItem);
        CheckCache().*slot = result.entries;
        resultCallback(result.entries);
    };
    platform::Get().backend.Call(request, {kNoOwner, onResult},
                                 Reported(query, std::string(Request::kName), errorCallback));
}

void PVPBackend::QueryLeaderboard(bool forceCache, int maxResultCount, OnLeaderboard resultCallback,
                                  OnError errorCallback) {
    ReadLeaderboard("QueryLeaderboard",
                    protocol::GetLeaderboard{.statistic = PVP_LEADERBOARD, .maxResults = maxResultCount},
                    &CacheLeaderboard::leaderboard, forceCache, resultCallback, errorCallback);
}

void PVPBackend::QueryLeaderboardAroundMe(bool forceCache, int maxResultCount, OnLeaderboard resultCallback,
                                          OnError errorCallback) {
    ReadLeaderboard("QueryLeaderboardAroundMe", protocol::GetLeaderboardAroundPlayer{PVP_LEADERBOARD, maxResultCount},
                    &CacheLeaderboard::leaderboardAroundMe, forceCache, resultCallback, errorCallback);
}

void PVPBackend::ParseProfileItem(protocol::LeaderboardEntry& entry) {
    // The profile's name wins, then the entry's own, then the default, so no entry is left without
    // a name unless the default is empty.
    if (!entry.profile.displayName.empty()) entry.displayName = entry.profile.displayName;
    if (entry.displayName.empty()) entry.displayName = PVP_LEADERBOARD_DEFAULT_NAME;
    // Positions count from 0 and ranks from 1: position 0 is cached as rank 1.
    if (IsMe(entry.playerId)) SetCachedPlayerStat(PVP_LEADERBOARD_RANK, entry.position + 1, true);
}

/// The entries keep the positions of the last read.
void PVPBackend::SyncPlayerInLeaderboard(std::optional<Leaderboard>& list, int delta) {
    // Does nothing for a list that was not read or that does not hold the player.
    if (!list) return;
    const auto own = std::ranges::find(*list, _cache.playerId, &protocol::LeaderboardEntry::playerId);
    if (own == list->end()) return;
    own->value += delta;
    // Highest value first, with ties left in their earlier order. If the player has 1190 behind an
    // entry with 1200, +10 ties and stays behind, while +20 gives 1210 and moves ahead.
    std::ranges::stable_sort(*list, std::greater(), &protocol::LeaderboardEntry::value);
}

void PVPBackend::QueryPlayerStatistics(Callback<const protocol::StatisticsResult&> resultCallback,
                                       OnError errorCallback) {
    const auto onResult = [=](const protocol::StatisticsResult& result) {
        for (const auto& [name, value] : result.statistics) SetCachedPlayerStat(name, value, true);
        // An answer without a rating is cached as 0. Otherwise QueryPlayerMMR would find none and
        // ask the backend again each time.
        if (!HasCachedPlayerStat(PVP_LEADERBOARD)) SetCachedPlayerStat(PVP_LEADERBOARD, 0, true);
        resultCallback(result);
    };
    platform::Get().backend.Call(protocol::GetStatistics{}, {kNoOwner, onResult},
                                 Reported("QueryPlayerStatistics", "GetPlayerStatistics", errorCallback));
}

void PVPBackend::QueryPlayerMMR(Callback<int> resultCallback, OnError errorCallback) {
    // Serves both paths: QueryPlayerStatistics fills the cache before it calls back, so the rating
    // is read from the same place whether or not a request was needed.
    const auto answer = [=] { resultCallback(GetCachedPlayerStat(PVP_LEADERBOARD, 0)); };
    if (HasCachedPlayerStat(PVP_LEADERBOARD)) return answer();
    // The error handlers are nested, so a failure reaches analytics under both query names before
    // errorCallback gets it.
    QueryPlayerStatistics({kNoOwner, answer}, Reported("QueryPlayerMMR", "GetPlayerStatistics", errorCallback));
}

// ---- The display name

void PVPBackend::OnReceiveDisplayName(const std::string& displayName) {
    XDebug::Log("Display name: " + displayName, Mask::PvP);
    receivedDisplayName = displayName;
}

void PVPBackend::QuerySyncDisplayName() {
    const std::string name = PVPUtils::GetPlayerDisplayInfo();
    // The known name changes on success only, so after a failed update the next call tries again.
    if (name == receivedDisplayName) return;
    platform::Get().backend.Call(protocol::UpdateDisplayName{name}, {kNoOwner, [name] { OnReceiveDisplayName(name); }},
                                 Reported("QuerySyncDisplayName", "UpdateUserTitleDisplayName", WithMessage({})));
}

// ---- The cache

CacheLeaderboard& PVPBackend::CheckCache() {
    const std::string playerId = platform::IsInstalled() ? platform::Get().backend.PlayerId() : "";
    if (playerId != _cache.playerId) {
        ClearCache();
        // Set after ClearCache, which blanks the id along with everything else. Without an
        // installed platform the id is the empty string.
        _cache.playerId = playerId;
    }
    return _cache;
}

int PVPBackend::GetCachedPlayerStat(const std::string& key, int defaultValue) {
    // HasCachedPlayerStat has just found the key for the current player, so at() does not throw.
    return HasCachedPlayerStat(key) ? _cache.playerStatistics.at(key) : defaultValue;
}

void PVPBackend::SetCachedPlayerStat(const std::string& key, int value, bool log) {
    CheckCache().playerStatistics[key] = value;
    if (log) Trace(Format("Cached {0} = {1}", key, value));
}

void PVPBackend::ClearCacheSeasonReset() {
    std::map<std::string, int> kept;
    // Read out before the cache is emptied. A key that was never cached takes its fallback, such
    // as 180 for the match time.
    for (const Tuning& tuning : kTuning) kept[tuning.key] = GetCachedPlayerStat(tuning.key, tuning.fallback);
    ClearCache();
    // ClearCache has also blanked the player id. The first write goes through CheckCache, which
    // sets the id again, so the values that follow are kept. The rating, the rank, both lists and
    // the last ticket record are gone until they are fetched again.
    for (const auto& [key, value] : kept) SetCachedPlayerStat(key, value, true);
    Trace(Format("Season reset keeps MMB {0}, MMP {1}, BTM {2}, MTIME {3}", kept[PVP_MATCHMAKING_POINTS_BOT],
                 kept[PVP_MATCHMAKING_POINTS], kept[PVP_BOT_THRESOLD_MATCH], kept[PVP_MATCH_TIME]));
}

}  // namespace strivix
