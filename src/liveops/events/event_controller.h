/*
 * Implements the events controller interface for the screens that share it, holding the hub
 * pointer and the events view it hands out through eventView.
 */
#pragma once

#include "liveops/events/i_events_controller.h"

namespace strivix {

class EventController final : public Tracked, public IEventsController {
public:
    void Initialize(IControllerManager* controllerManager) override;
    Ref<UiEventView> eventView() override;
    void OpenEventPanel(Action backCallback) override;
    void OnBackPressed() override;
    void OpenClubManagerPanel() override;
    void OpenStorePanel() override;
    void OpenDashboardPanel() override;
    void EventNotifications() override;

    /// The reminder of an event's tickets: its `notification_id` plus this.
    static constexpr int kTicketsFullOffset = 1021;
    static constexpr int kTicketsFullTemplate = 21;

private:
    // Not owned: a raw pointer, null until it is assigned, so destroying this controller leaves
    // the hub alone.
    IControllerManager* controllerManager = nullptr;
    Ref<UiEventView> _eventView;
};

}  // namespace strivix
