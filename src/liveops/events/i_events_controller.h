#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

class UiEventView;

/// The ways into and out of the special events, and their reminders.
class IEventsController : public IControllerBase {
public:
    /// The event whose stage view the events screen opens next: set before leaving it for the club, the store or a
    /// match, and cleared by its way back.
    std::string currentEventID;
    int currentDifficulty = 0;

    virtual Ref<UiEventView> eventView() = 0;
    /// Without a callback, its back button leads to the main menu.
    virtual void OpenEventPanel(Action backCallback) = 0;
    virtual void OnBackPressed() = 0;
    virtual void OpenClubManagerPanel() = 0;
    virtual void OpenStorePanel() = 0;
    virtual void OpenDashboardPanel() = 0;
    /// Schedules the reminders of regenerated tickets.
    virtual void EventNotifications() = 0;
};

/// The states of a stage button.
struct EventEnums {
    ENGINE_NESTED_ENUM(EventStatus, LOCKED, TO_PLAY, PAY_TO_UNLOCK, COMPLETED, CURRENT_DAY)
};

}  // namespace strivix
