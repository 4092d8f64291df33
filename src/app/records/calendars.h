#pragma once

#include "app/records/reward.h"
#include "engine/core/date_time.h"

namespace strivix {

/// One day or step of a calendar.
struct MultipleRewards {
    RewardList rewards;         ///< All are granted together.
    std::string addressableId;  ///< Key of the remote image.
    ENGINE_RECORD(rewards, addressableId)
};

struct Calender {
    int calenderId = 0;
    std::string startDate;
    std::string endDate;
    std::vector<Shared<MultipleRewards>> multipleRewards;
    ENGINE_RECORD(calenderId, startDate, endDate, multipleRewards)
};

/// Title data "dailyRewards_v1".
struct DailyRewardsData {
    std::string rewardRenewTime;         ///< Empty turns the calendar off.
    std::string monthlyRewardRenewType;  ///< "hh:mm:ss" of the reminder on the calendar's last day.
    std::vector<Shared<Calender>> calender;
    ENGINE_RECORD(rewardRenewTime, monthlyRewardRenewType, calender)

    /// The minimum date when the text cannot be read.
    DateTime getRenewTime() const { return DateTime::Parse(rewardRenewTime).value_or(DateTime()); }
};

/// Title data "watch_and_gain".
struct WatchAndGainRewardsData {
    int rewardRenewSeconds = 0;  ///< The length of a period.
    std::vector<Shared<Calender>> calender;
    ENGINE_RECORD(rewardRenewSeconds, calender)
};

/// A designer's draft of "dailyRewards_v1".
struct DailyRewardDataGenerator {
    std::string previousData;
    std::string jsonData;
    DailyRewardsData rewardsDetails;
    ENGINE_RECORD(previousData, jsonData, rewardsDetails)
};

}  // namespace strivix
