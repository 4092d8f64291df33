#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common.h"

namespace strivix {

struct DailyRewardsData;
struct MissionsDetails;
struct PlayfabNotificationData;
struct WatchAndGainRewardsData;

/// What the missions, the reminders and the two calendars rely on in the title data, for the content check and the
/// tests. A missing record is checked as an empty one.
struct LiveOpsContent {
    Shared<MissionsDetails> missions;
    std::vector<Shared<PlayfabNotificationData>> reminders;
    Shared<DailyRewardsData> dailyRewards;
    Shared<WatchAndGainRewardsData> videoLadder;
    std::function<bool(std::string_view)> hasText;  ///< Whether a text key is known.
};

/// One line for each fault.
std::vector<std::string> CheckLiveOpsContent(const LiveOpsContent& content);

}  // namespace strivix
