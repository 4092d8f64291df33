/*
 * Keeps the state behind event tracking: the queue, the id of this run and the way to the other
 * controllers. TrackEvent adds at one end of the queue and SendEvents takes from the other, so
 * events leave in the order in which they were tracked. The queue has no lock, so both must run on
 * the same thread.
 */
#pragma once

#include <deque>

#include "services/analytics/i_analytics_controller.h"

namespace strivix {

class AnalyticsController final : public Tracked, public IAnalyticsController {
public:
    // Owns its texts, because the event outlives the TrackEvent call, whose name argument is only
    // a view.
    struct EventHolder {
        std::string eventName;
        AnalyticsParameters eventParams;
    };

    void Initialise(IControllerManager* controllerManager) override;

    void TrackEvent(std::string_view eventName, AnalyticsParameters eventParams = {}) override;
    void TrackEventUnqueued(std::string_view eventName, const AnalyticsParameters& eventParams) override;

    void LogException(std::string_view message) override;
    void LogCustomException(const CrashKeys& keysData, std::string_view message = {}) override;
    void LogURLException(std::string_view message, const FailedRequest& request) override;

    void SetAnalyticsServiceConsent(bool consent) override;
    void SetAttributionConsent(bool consent) override;

    void ToggleAnalytics(bool enabled) override { isEnabled = enabled; }
    // Leaves the queue and the session's id as they are.
    void Reset() override {}
    const std::string& CurrentEvent() const override { return currentEvent; }
    void CurrentEvent(std::string event) override { currentEvent = std::move(event); }
    void SetHeader(std::string_view /*userID*/, std::string_view /*guestId*/, std::string_view /*registeredUserID*/,
                   bool /*isGuestUser*/) {}

    /// What has not left yet, oldest first.
    const std::deque<EventHolder>& PendingEvents() const { return pendingEvents; }

private:
    // Loops without end and reads the members after each wait, so the controller must outlive it.
    Routine SendEvents();
    AnalyticsParameters GetBaseData() const;
    std::optional<std::string> getFavoriteTeamsName(const std::string& favTeamId) const;
    void ReportBrokenLimits(const EventHolder& event);

    // Not owned; null until Initialise.
    IControllerManager* controllerManager = nullptr;
    std::deque<EventHolder> pendingEvents;
    std::string sessionID;  ///< The UTC time at which this run began.
    bool isEnabled = true;
    std::string currentEvent;
};

}  // namespace strivix
