#pragma once

#include "app/common.h"

namespace strivix {

// PENDING: the rewarded videos.
class Ads {
public:
    /// Passes the player's answer on to the analytics and attribution services.
    static void SetAnalyticsConsent(bool userConsent);
};

}  // namespace strivix
