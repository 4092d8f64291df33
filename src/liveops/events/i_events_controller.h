#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

class UiEventView;

/// The ways into and out of the special events, and their reminders.
class IEventsController : public IControllerBase {
public:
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

}  // namespace strivix
