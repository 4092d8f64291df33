#pragma once

#include "services/analytics/i_analytics_controller.h"

namespace strivix {

class IAnalyticsDataController {
public:
    virtual ~IAnalyticsDataController() = default;

    /// For an event whose parameters the caller builds itself.
    virtual void LogEvent(std::string_view eventName, AnalyticsParameters dict = {}) = 0;
};

}  // namespace strivix
