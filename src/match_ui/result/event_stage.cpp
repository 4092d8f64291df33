/*
 * Reads and advances the player's progress in the event that the current match belongs to. An
 * instance copies the event's key, difficulty and stage from the game's static event data, while
 * progress and tickets are looked up through the data provider at each call. Advance and
 * MarkPlayed do not save, which is left to the caller, and Leave ends the event by clearing the
 * static data.
 */
#include "match_ui/result/event_stage.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "engine/core/format.h"
#include "match/game_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

std::optional<EventStage> EventStage::Running(IControllerManager* hub) {
    return GameController::_eventdata ? std::optional(EventStage(hub)) : std::nullopt;
}

// Dereferences _eventdata, so Running checks it first.
EventStage::EventStage(IControllerManager* controllerManager)
    : hub(controllerManager),
      key(GameController::_eventdata->eventDataKey),
      difficulty(GameController::_eventdata->difficulty),
      stage(GameController::_eventdata->eventLevelId) {}

Shared<SpecialEventsPlayerDifficultyDetails> EventStage::Progress() const {
    const Shared<StrivixPlayerData> save = hub->getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
    return save->GetSpecialEventsPlayerDifficultyDetails(GameController::WithSelectedTeam(key), difficulty);
}

int EventStage::MaxTickets() const {
    const Shared<SpecialEvents> event = hub->getPlayfabDataProvider()->getSpecialEvents(key);
    // With a maximum of 5 and 2 consumed, TicketsLeft gives 3; an event that is not found has a
    // maximum of 0.
    return event ? event->maxTicket : 0;
}

int EventStage::TicketsLeft() const {
    return MaxTickets() - Progress()->ticketConsumed;
}

void EventStage::MarkPlayed() const {
    Progress()->isCurrentLevelPlayed = true;
}

void EventStage::Advance() const {
    const auto progress = Progress();
    progress->isCurrentLevelPlayed = false;
    progress->ticketConsumed = std::max(progress->ticketConsumed - 1, 0);  // It may have regenerated meanwhile.
    ++progress->currentLevel;
    const Shared<SpecialEvents> event = hub->getPlayfabDataProvider()->getSpecialEvents(key);
    // With five stages, moving from 4 to 5 leaves the event open, and from 5 to 6 completes it. If
    // the event is not found, isCompleted keeps its value.
    if (event && progress->currentLevel > std::ssize(event->difficulty.at(difficulty).levelInfo)) {
        progress->isCompleted = true;
    }
}

void EventStage::LogEventAnalytics(std::string_view eventName) const {
    hub->getAnalyticsDataController()->LogEvent(eventName, {{"eventID", key},
                                                            {"eventStep", ToText(stage)},
                                                            {"Difficulty", ToText(difficulty)},
                                                            {"tickets_current", ToText(TicketsLeft())}});
}

void EventStage::Leave(Action onLoaded) const {
    hub->getSceneController()->LoadScene(Constants::SCENE_MENU, std::move(onLoaded),
                                         Constants::RELOAD_MENU_FROM_GAME_SCENE_FROM_EVENT, {key, difficulty});
    // From here on Running returns nothing, so later callers treat the game as outside an event.
    GameController::_eventdata = nullptr;
}

}  // namespace strivix
