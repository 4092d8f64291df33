#pragma once

#include "app/common.h"

namespace strivix {

// PENDING: the rewarded videos.
class Ads {
public:
    static bool IsRewardedAdAvailable() { return false; }  // PENDING
    /// Passes the player's answer on to the analytics and attribution services.
    static void SetAnalyticsConsent(bool userConsent);
};

}  // namespace strivix
