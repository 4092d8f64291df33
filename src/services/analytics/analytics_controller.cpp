/*
 * Queues analytics events, hands them to the platform's analytics service one by one, and records
 * failures as crash reports. TrackEvent puts the base parameters ahead of the event's own, checks
 * the result and appends it to pendingEvents. The routine that Initialise starts takes events from
 * the front, while IsAnalyticsReady holds and the device is online. Initialise must run first: it
 * stores the controllerManager that tracking and the attribution consent go through, and draws the
 * session's id.
 */
#include "services/analytics/analytics_controller.h"

#include <set>

#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "menus/teams/teams_config.h"
#include "platform/services.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kSecondsBetweenEvents = 1;

// The analytics service's limits.
constexpr size_t kMaxParameters = 25;
// Counted in UTF-16 units by Utf16Length, not in bytes: a value of 100 units passes, one of 101 is
// reported.
constexpr int kMaxValueLength = 100;

// The invariant culture keeps the digits and the calendar the same whatever language the device is
// set to.
std::string UtcNowAs(std::string_view pattern) {
    return DateTime::UtcNow().ToString(pattern, Culture::Invariant());
}

// Fourteen digits from the year down to the second, so the texts sort by time; two calls within
// one second give the same text.
std::string Timestamp() {
    return UtcNowAs("yyyyMMddHHmmss");
}

// Reports know this build as the Android one, wherever it runs; the blank is part of that name.
std::string PlatformInfo() {
    // Both fields travel as one JSON text, so they take up a single parameter, and the limit on a
    // value's length applies to the whole text.
    return Json(Json::Object{{HeaderKey::platform, "Android "},
                             {HeaderKey::device_id, platform::Get().device.Info().publicId}})
        .Dump();
}

std::string BuildInfoText() {
    const std::string& version = platform::Get().device.Info().appVersion;
    return Json(Json::Object{
                    {HeaderKey::game_ver, version}, {HeaderKey::bundle_ver, version}, {HeaderKey::build_number, "NA"}})
        .Dump();
}

// An insert fails for a name that is already in the set, and all_of stops there: for a, b, a the
// third insert fails and the result is true. The set holds views into `parameters`, which outlives
// it.
bool HasRepeatedName(const AnalyticsParameters& parameters) {
    std::set<std::string_view> names;
    return !std::ranges::all_of(parameters, [&](const auto& parameter) { return names.insert(parameter.name).second; });
}

}  // namespace

// Call it once: each call starts another SendEvents routine on the same queue, and two of them
// would send twice as often.
void AnalyticsController::Initialise(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    sessionID = Timestamp();
    XDebug::Log("Initialized analytics", Mask::Analytics);
    MainApplication::GetInstance()->StartRoutine(SendEvents());
}

Routine AnalyticsController::SendEvents() {
    for (;;) {
        if (IsAnalyticsReady && !pendingEvents.empty() &&
            controllerManager->getInternetConnectionProvider()->IsOnline()) {
            // The call gets references into the front element, so the element may be removed only
            // after it has returned.
            TrackEventUnqueued(pendingEvents.front().eventName, pendingEvents.front().eventParams);
            pendingEvents.pop_front();
        }
        // Waits on every pass, also when nothing was sent; otherwise an empty queue or an offline
        // device would keep the loop spinning without ever yielding. A backlog of 30 events takes
        // about 30 seconds to leave.
        co_await Seconds(kSecondsBetweenEvents);
    }
}

// Sends at once and as given, with no base parameters, no checks and no regard to the connection.
// Called directly, it overtakes whatever is still queued.
void AnalyticsController::TrackEventUnqueued(std::string_view eventName, const AnalyticsParameters& eventParams) {
    platform::Get().analytics.LogEvent(eventName, eventParams);
}

void AnalyticsController::TrackEvent(std::string_view eventName, AnalyticsParameters eventParams) {
    // GetBaseData reads newUser from this controller, so without it the event is dropped and a
    // report is made instead.
    if (!controllerManager->getAnalyticsDataController()) {
        XDebug::LogError("LogAppLaunch4", Mask::Game);
        return LogCustomException({{"Analytics", "GetBaseData"}});
    }
    // The base parameters are taken now and not on sending, so the timestamp and the network state
    // are those of the moment of the event, however long it then waits.
    EventHolder event{std::string(eventName), GetBaseData()};
    std::ranges::move(eventParams, std::back_inserter(event.eventParams));
    // The base names are in the list by now, so an event that reuses one of them is dropped and
    // reported, just like one that gives a name of its own twice.
    if (HasRepeatedName(event.eventParams)) return LogCustomException({{"Analytics", "Track Event"}});
    // Has to come before the push, which moves the name and the parameters out of `event`.
    ReportBrokenLimits(event);
    pendingEvents.push_back(std::move(event));
}

// Gives ten parameters, which leaves an event 15 of its own before ReportBrokenLimits complains
// about the sixteenth. Without a cached player, the player's id, the session and the team keep
// their places in the list but have no value.
AnalyticsParameters AnalyticsController::GetBaseData() const {
    std::optional<std::string> playerId, session, team;
    if (const Shared<StrivixPlayer> player = controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache()) {
        playerId = player->playfabTitleId;
        session = player->playfabTitleId + "_" + sessionID;
        team = getFavoriteTeamsName(player->gameData->favoriteTeam);
    }
    return {
        {HeaderKey::player_id, playerId},
        {HeaderKey::date_utc, UtcNowAs("yyyyMMdd")},
        {HeaderKey::timestamp_utc, Timestamp()},
        {HeaderKey::plat_info, PlatformInfo()},
        {HeaderKey::c_session_id, session},
        {HeaderKey::env, "PROD"},
        {HeaderKey::build_info, BuildInfoText()},
        {HeaderKey::team, team},
        {HeaderKey::network, EnumName(controllerManager->getInternetConnectionProvider()->ConnectionState())},
        {HeaderKey::isNewUser, controllerManager->getAnalyticsDataController()->newUser},
    };
}

// Gives the name of the club's enum value, not the id. Without a teams configuration, or with an
// id it does not know, the result is empty and the event goes out without a team.
std::optional<std::string> AnalyticsController::getFavoriteTeamsName(const std::string& favTeamId) const {
    const Shared<TeamsConfig> teams = controllerManager->getAddressableController()->getTeamsConfig();
    const Shared<TeamConfig> club = teams ? teams->Find(favTeamId) : nullptr;
    return club ? std::optional(EnumName(club->Team)) : std::nullopt;
}

// The event is sent whole all the same: the report tells the developers which one to trim.
void AnalyticsController::ReportBrokenLimits(const EventHolder& event) {
    if (event.eventParams.size() > kMaxParameters) {
        const std::string complaint = "Number Of Parameter : " + ToText(event.eventParams.size());
        LogCustomException({{event.eventName, complaint}});
        XDebug::LogWarning(complaint, Mask::Game);
    }
    for (const auto& [name, value] : event.eventParams) {
        // A parameter without a value has no length to check. Each value that is too long makes a
        // report of its own, with the event's name as the key.
        if (!value || Utf16Length(*value) <= kMaxValueLength) continue;
        LogCustomException({{event.eventName, *value}});
        XDebug::LogError(Format("{0} {1} {2}", event.eventName, *value, Utf16Length(*value)), Mask::Game);
    }
}

void AnalyticsController::LogException(std::string_view message) {
    platform::Get().crashReports.RecordException(message);
}

// The keys are set before the exception is recorded, so that the report can carry them. Nothing
// here goes through TrackEvent, which calls this when it rejects an event, so one rejection cannot
// set off another.
void AnalyticsController::LogCustomException(const CrashKeys& keysData, std::string_view message) {
    XDebug::LogError("Exception", Mask::Analytics);
    for (const auto& [key, value] : keysData) platform::Get().crashReports.SetCustomKey(key, value);
    LogException(message);
}

void AnalyticsController::LogURLException(std::string_view message, const FailedRequest& request) {
    const CrashKeys keys{
        {"DSP-ResponseCode", ToText(request.responseCode)},
        {"DSP-Response", request.response},
        {"DSP-Body", request.body},
        {"DSP-URL", request.url},
        {"DSP-CurrentTime", request.currentTime},
        {"DSP-TokenExpirationTime", request.tokenExpTime},
        {"DSP-TokenRemainingTime", request.tokenRemainingTime},
    };
    LogCustomException(keys, message);
}

// One answer sets the collection switch and all four kinds of consent, so this method never leaves
// them at odds with each other.
void AnalyticsController::SetAnalyticsServiceConsent(bool consent) {
    platform::Analytics& analytics = platform::Get().analytics;
    analytics.SetCollectionEnabled(consent);
    analytics.SetConsent(
        {.adStorage = consent, .analyticsStorage = consent, .adUserData = consent, .adPersonalization = consent});
}

// Whether the GDPR applies is asked of the data provider at the time of the call; if that answer
// changes later, the service learns of it only through another call.
void AnalyticsController::SetAttributionConsent(bool consent) {
    platform::Attribution& attribution = platform::Get().attribution;
    attribution.SetConsentFrameworkCollection(consent);
    attribution.SetConsent({.subjectToGdpr = controllerManager->getPlayfabDataProvider()->IsGDPRApplicable(),
                            .dataUsage = consent,
                            .adsPersonalization = consent});
}

}  // namespace strivix
