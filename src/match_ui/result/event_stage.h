#pragma once

#include "app/common.h"
#include "app/i_scene_controller.h"

namespace strivix {

class IControllerManager;
struct SpecialEventsPlayerDifficultyDetails;

/// The stage of a special event that the match is played for, and the player's progress in that event.
class EventStage {
public:
    /// Nothing outside an event.
    static std::optional<EventStage> Running(IControllerManager* hub);

    int MaxTickets() const;
    int TicketsLeft() const;
    void MarkPlayed() const;
    /// Gives the ticket back and opens the next stage, in the cached save.
    void Advance() const;
    void LogEventAnalytics(std::string_view eventName) const;
    /// Ends the event's match, and loads the menu on the event's screen.
    void Leave(Action onLoaded = {}) const;

private:
    explicit EventStage(IControllerManager* controllerManager);
    Shared<SpecialEventsPlayerDifficultyDetails> Progress() const;

    IControllerManager* hub;
    std::string key;
    int difficulty, stage;
};

}  // namespace strivix
