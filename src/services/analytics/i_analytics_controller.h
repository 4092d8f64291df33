#pragma once

#include "app/common.h"
#include "platform/reporting.h"
#include "services/analytics/analytics_event.h"

namespace strivix {

class IControllerManager;

/// In order: `{{"screen", "Store"}, {"step", ToText(step)}}`.
using AnalyticsParameters = std::vector<platform::AnalyticsParameter>;
using CrashKeys = std::vector<std::pair<std::string, std::string>>;

/// A web request that went wrong.
struct FailedRequest {
    std::string url;
    int64_t responseCode = 0;
    std::string body;
    std::string response;
    std::string currentTime;
    std::string tokenExpTime;
    std::string tokenRemainingTime;
};

/// The one road to the analytics service and to crash reporting.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    virtual void Initialise(IControllerManager* controllerManager) = 0;

    /// Adds the base parameters and queues the event. One event leaves each second, while the device is online.
    virtual void TrackEvent(std::string_view eventName, AnalyticsParameters eventParams = {}) = 0;
    /// At once, and as it is.
    virtual void TrackEventUnqueued(std::string_view eventName, const AnalyticsParameters& eventParams) = 0;

    // Each records an error that the game survived.
    virtual void LogException(std::string_view message) = 0;
    virtual void LogCustomException(const CrashKeys& keysData, std::string_view message = {}) = 0;
    virtual void LogURLException(std::string_view message, const FailedRequest& request) = 0;

    virtual void SetAnalyticsServiceConsent(bool consent) = 0;
    virtual void SetAttributionConsent(bool consent) = 0;

    // Kept for the analytics service's interface; nothing reads what they set.
    virtual void ToggleAnalytics(bool isEnabled) = 0;
    virtual void Reset() = 0;
    virtual const std::string& CurrentEvent() const = 0;
    virtual void CurrentEvent(std::string event) = 0;

    /// Nothing leaves the queue until the notifications controller has set this.
    bool IsAnalyticsReady = false;
};

}  // namespace strivix
