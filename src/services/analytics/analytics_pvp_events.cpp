/*
 * Reports PvP matches, division changes and season ends. Match and division events go through
 * LogPVP_TrackEventWithStats, which adds the season and the cached ticket's record, traces the
 * result and logs it; the season end skips that step. Ping and matchmaking figures come from the
 * stat cache in PVPBackend, so the start and end methods clear stale pings there before reading
 * them.
 */
#include "app/constants.h"
#include "app/utilities/x_debug.h"
#include "match/game_controller.h"
#include "pvp/pvp_backend.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// The two modes are tested separately: only 1 clears the pings, and only 2 reads the rival's level
// from the ticket. Any other value would keep the pings yet report the bot's level, so a new mode
// needs a look at both helpers.
constexpr int kBotMode = 1;
constexpr int kNetworkMode = 2;

std::string Stat(const std::string& key) {
    return ToText(PVPBackend::GetCachedPlayerStat(key, 0));
}

/// A match against the bot must not report the last networked match's round trip.
void ForgetPingAgainstBot(int modeID, const std::string& key) {
    // This overwrites the cached stat itself, not just the reported figure, so every later reader
    // sees 0 as well.
    if (modeID == kBotMode) PVPBackend::SetCachedPlayerStat(key, 0, /*log=*/false);
}

std::string RivalLevel(int modeID, const PlayfabDataPVP& ticket) {
    return ToText(modeID == kNetworkMode ? ticket.mmp : GameController::botLevel);
}

// Judged from the player's side by goals alone: 2-1 is "win", 1-2 is "loss", 1-1 is "draw". How
// the match ended is told separately by "exitReason".
std::string ResultName(int goalsPlayer, int goalsRival) {
    if (goalsPlayer == goalsRival) return "draw";
    return goalsPlayer > goalsRival ? "win" : "loss";
}

// Writes the parameters to the debug log as one JSON object; a parameter without a value shows as
// a null instead of being dropped.
void Trace(const std::string& eventName, const AnalyticsParameters& parameters) {
    Json values = Json::Object();
    for (const auto& [name, value] : parameters) values.Set(name, value ? Json(*value) : Json());
    XDebug::Log("PvP Event <color=yellow>" + eventName + "</color> = " + values.Dump(), Mask::Analytics);
}

}  // namespace

void AnalyticsDataController::LogPVP_OnStartGame(int modeID) {
    ForgetPingAgainstBot(modeID, Constants::PVP_SESSION_PING_AVERAGE);
    // Without a cached ticket no event is sent, but the ping has already been cleared by then.
    const Shared<PlayfabDataPVP> ticket = PVPBackend::GetCachedTicketData();
    if (!ticket) return;
    // With 5 tickets cached the event reports 4.
    const AnalyticsParameters match{
        {"modeID", ToText(modeID)},
        {"rivalLevel", RivalLevel(modeID, *ticket)},
        {"tickets", ToText(ticket->tickets - 1)},  // This match's has yet to be taken.
        {"screen", "PvP"},
        {"ping", Stat(Constants::PVP_SESSION_PING_AVERAGE)},
        {"mmTime", Stat(Constants::PVP_MATCHMAKING_TIME)},
    };
    LogPVP_TrackEventWithStats(AnalyticsEvent::PvPGameStart, match);
}

void AnalyticsDataController::LogPVP_OnEndGame(int modeID, int goalsPlayer, int goalsRival, Text reason) {
    // Both pings are cleared because this event reports both; the start event reads the average
    // only.
    ForgetPingAgainstBot(modeID, Constants::PVP_SESSION_PING_AVERAGE);
    ForgetPingAgainstBot(modeID, Constants::PVP_SESSION_PING_MAX);
    const Shared<PlayfabDataPVP> ticket = PVPBackend::GetCachedTicketData();
    if (!ticket) return;
    // An empty reason stands for a normal finish and is sent as "Ok", so the parameter always has
    // text.
    const AnalyticsParameters match{
        {"modeID", ToText(modeID)},
        {"rivalLevel", RivalLevel(modeID, *ticket)},
        {"goalsPlayer", ToText(goalsPlayer)},
        {"goalsRival", ToText(goalsRival)},
        {"result", ResultName(goalsPlayer, goalsRival)},
        {"screen", "PvP"},
        {"exitReason", reason.empty() ? "Ok" : reason},
        {"pingAvg", Stat(Constants::PVP_SESSION_PING_AVERAGE)},
        {"pingMax", Stat(Constants::PVP_SESSION_PING_MAX)},
    };
    LogPVP_TrackEventWithStats(AnalyticsEvent::PvPGameEnd, match);
}

void AnalyticsDataController::LogPVP_OnPromotion(int newDivisionID) {
    LogPVP_TrackEventWithStats(AnalyticsEvent::PvPGamePromotion, {{"newDivisionID", ToText(newDivisionID)}});
}

void AnalyticsDataController::LogPVP_OnDemotion(int newDivisionID) {
    LogPVP_TrackEventWithStats(AnalyticsEvent::PvPGameDemotion, {{"newDivisionID", ToText(newDivisionID)}});
}

// Needs no ticket, so it is sent even when none is cached. Since the shared step is skipped, it
// calls Trace itself and carries only the id and rating passed in.
void AnalyticsDataController::LogPVP_OnEndOfSeason(int seasonID, int mmr) {
    const AnalyticsParameters season{{"newSeasonID", ToText(seasonID)}, {"mmr", ToText(mmr)}};
    Trace(AnalyticsEvent::PvPGameEndOfSeason, season);
    LogEvent(AnalyticsEvent::PvPGameEndOfSeason, season);
}

// Takes the parameters by value because it appends to them; the caller's own come first.
void AnalyticsDataController::LogPVP_TrackEventWithStats(Text eventName, AnalyticsParameters dic) {
    const Shared<PlayfabDataPVP> ticket = PVPBackend::GetCachedTicketData();
    if (!ticket) return;
    const Shared<PvPSeasonData> season = Provider().getPvPSeasonData();
    // An unknown season does not hold the event back: the key goes out without a value.
    dic.push_back({"seasonID", season ? std::optional(ToText(season->seasonID)) : std::nullopt});
    dic.push_back({"statWins", ToText(ticket->statsWins)});
    dic.push_back({"statsLoses", ToText(ticket->statsLoses)});
    dic.push_back({"statsDraws", ToText(ticket->statsDraws)});
    dic.push_back({"mmr", ToText(ticket->mmr)});
    // Tracing has to come first, since the next line moves the parameters away.
    Trace(eventName, dic);
    LogEvent(eventName, std::move(dic));
}

void AnalyticsDataController::LogToAnalytics(Text query, Text command, Text info) {
    LogEvent(AnalyticsEvent::GameLog, {{"query", query}, {"command", command}, {"info", info}});
}

}  // namespace strivix
