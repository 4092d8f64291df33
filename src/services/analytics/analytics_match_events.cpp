/*
 * Reports the life of a match: its start, its end, the outfit worn and the offers tapped around
 * it. LogMatchStarted draws a new matchID, and the finish, equipment and level-offer events send
 * that stored id, so the start has to be logged first for them to join up. WithLineUp adds the
 * parameters that start and finish share. Work that reads a level or the save runs inside Guard,
 * while methods that merely forward their arguments call LogEvent directly.
 */
#include "app/records/strivix_player_data.h"
#include "app/utilities/json_utility_helper.h"
#include "app/utilities/rolls.h"
#include "engine/core/format.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/analytics/analytics_values.h"

namespace strivix {
namespace {

using AnalyticsValues::OwnedItemText;

// Length asked of GetRandomHexNumber. Eight hexadecimal digits span 16^8 = 4,294,967,296 values,
// so ids are very unlikely to repeat, though nothing here checks that they don't.
constexpr int kMatchIdDigits = 8;

/// `parameters`, followed by what both ends of a match report: who plays, and in which event.
AnalyticsParameters WithLineUp(AnalyticsParameters parameters, const Level& level,
                               const std::optional<std::vector<int>>& allyIds) {
    // Ids keep the order of aiTeamData; with no rivals the key is still sent, holding an empty
    // list.
    std::vector<int> rivalIds;
    for (const AI_Player& rival : level.aiTeamData) rivalIds.push_back(rival.id);
    parameters.push_back({"match_mode", EnumName(level.levelType)});
    parameters.push_back({"aiTeamData", JsonUtilityHelper::ToJson(rivalIds)});
    // A missing line-up and an empty one stay distinct: nullopt sends the key without a value, an
    // empty vector sends an empty list.
    parameters.push_back(
        {"playerTeamData", allyIds ? std::optional(JsonUtilityHelper::ToJson(*allyIds)) : std::nullopt});
    // Outside an event these three keys are left out altogether, unlike "playerTeamData", so their
    // presence marks an event match.
    if (const auto event = GameController::_eventdata) {
        parameters.push_back({"eventID", event->eventDataKey});
        parameters.push_back({"eventStep", ToText(event->eventLevelId)});
        parameters.push_back({"Difficulty", ToText(event->difficulty)});
    }
    return parameters;
}

}  // namespace

// The id is replaced before Guard is entered, so later events of this match never carry the
// previous match's id, whatever happens while the parameters are built.
void AnalyticsDataController::LogMatchStarted(Shared<Level> level,
                                              const std::optional<std::vector<int>>& playerAllyIds) {
    matchID = GeneralUtilities::GetRandomHexNumber(kMatchIdDigits);
    Guard("LogMatchStarted", [&] {
        // "bot_level" is sent without a value, which keeps the key in the event.
        const AnalyticsParameters match{
            {"match_id", matchID},
            {"bot_level", std::nullopt},
            {"map", EnumName(level->sceneName)},
            {"stage", ToText(level->levelNo)},
            {"match_type", EnumName(level->levelMode)},
            {"duration", ToText(level->gamePlayRulesData->totalGameTime)},
        };
        LogEvent(AnalyticsEvent::MatchStarted, WithLineUp(match, *level, playerAllyIds));
    });
}

// Reuses the id drawn by LogMatchStarted and must not draw its own. Result and both sets of stats
// take the place of the start event's duration; the stats travel as JSON text inside one parameter
// each.
void AnalyticsDataController::LogMatchFinished(Shared<Level> level, Text result, StatsSum playerStats,
                                               StatsSum oppStats,
                                               const std::optional<std::vector<int>>& playerAllyIds) {
    // The lambda captures by reference, so it has to run before this method returns.
    Guard("LogMatchFinished", [&] {
        const AnalyticsParameters match{
            {"match_id", matchID},
            {"bot_level", std::nullopt},
            {"map", EnumName(level->sceneName)},
            {"stage", ToText(level->levelNo)},
            {"result", result},
            {"stats", ToJsonText(playerStats)},
            {"opponent_stats", ToJsonText(oppStats)},
            {"match_type", EnumName(level->levelMode)},
        };
        LogEvent(AnalyticsEvent::MatchFinished, WithLineUp(match, *level, playerAllyIds));
    });
}

// Ties the outfit to the current match through matchID, so it belongs after LogMatchStarted. An
// empty slot is sent as an empty text, a filled one as the item's JSON.
void AnalyticsDataController::LogMatchEquipment() {
    Guard("LogMatchEquipment", [&] {
        const PlayerAvatarData& worn = *Save().playerAvatarData;
        const AnalyticsParameters outfit{
            {"match_id", matchID},
            {"item_Head", OwnedItemText(Provider(), worn.headItemId)},
            {"item_UB", OwnedItemText(Provider(), worn.upperBodyItemId)},
            {"item_LB", OwnedItemText(Provider(), worn.lowerBodyItemId)},
            {"item_Shooes", OwnedItemText(Provider(), worn.shoesItemId)},
        };
        LogEvent(AnalyticsEvent::MatchEquipment, outfit);
    });
}

void AnalyticsDataController::LogStageBlocked(Text mapName, int levelno) {
    LogEvent(AnalyticsEvent::StageBlocked, {{"map", mapName}, {"stage", ToText(levelno)}});
}

// Common body of the double-reward and skip-level buttons. It takes a plain reference, so the
// callers dereference their shared level inside Guard rather than before it.
void AnalyticsDataController::LogLevelOffer(std::string_view eventName, const Level& level, Text screen) {
    LogEvent(eventName, {{"match_id", matchID},
                         {"map", EnumName(level.sceneName)},
                         {"stage", ToText(level.levelNo)},
                         {"screen", screen}});
}

void AnalyticsDataController::LogDoubleRewardButton(Shared<Level> level, Text screen) {
    Guard("LogDoubleRewardButton", [&] { LogLevelOffer(AnalyticsEvent::DoubleRewardClicked, *level, screen); });
}

void AnalyticsDataController::LogSkipLevelButton(Shared<Level> level, Text screen) {
    Guard("LogSkipLevelButton", [&] { LogLevelOffer(AnalyticsEvent::SkipLevelClicked, *level, screen); });
}

// No level is passed in, so this event has no "match_id", map or stage and cannot be joined to a
// match.
void AnalyticsDataController::LogTripleRewardButton(Text screen) {
    LogEvent(AnalyticsEvent::TripleRewardClicked, {{"screen", screen}});
}

void AnalyticsDataController::LogEventTicketExchangeClicked(Text eventName) {
    LogEvent(AnalyticsEvent::EventTicketExchangeClicked, {{"EventName", eventName}});
}

void AnalyticsDataController::LogSponsorLinkClicked(Text eventName, Text sponsorLink) {
    LogEvent(AnalyticsEvent::SponsorLinkClicked, {{"SponsorEventName", eventName}, {"SponsorLink", sponsorLink}});
}

}  // namespace strivix
