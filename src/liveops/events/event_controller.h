#pragma once

#include "liveops/events/i_events_controller.h"

namespace strivix {

class EventController final : public Tracked, public IEventsController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    Ref<UiEventView> eventView() override { return {}; }
    void OpenEventPanel(Action backCallback) override {}
    void OnBackPressed() override {}
    void OpenClubManagerPanel() override {}
    void OpenStorePanel() override {}
    void OpenDashboardPanel() override {}
    void EventNotifications() override {}
};

}  // namespace strivix
