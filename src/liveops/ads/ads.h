#pragma once

#include "app/common.h"

namespace strivix {

// PENDING: the rewarded videos.
class Ads {
public:
    /// Whether the video was watched to its end.
    static inline Event<bool> OnAdResult;

    static bool IsRewardedAdAvailable() { return false; }  // PENDING
    static void ShowRewarded(const std::string& placement) { OnAdResult.Raise(false); }  // PENDING
    /// Passes the player's answer on to the analytics and attribution services.
    static void SetAnalyticsConsent(bool userConsent);
};

}  // namespace strivix
