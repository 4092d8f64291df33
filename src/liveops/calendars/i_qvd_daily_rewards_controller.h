#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "app/records/reward.h"
#include "engine/core/time_span.h"

namespace strivix {

/// The calendar of daily rewards: one claim a day, and missed days are skipped.
class IQVDDailyRewardsController : public IControllerBase {
public:
    virtual bool isDailyRewardAvailable() = 0;
    /// What may be claimed now, if anything. `saveValues` records the claim; crediting is up to the caller.
    virtual RewardList GetLatestDailyReward(bool saveValues) = 0;
    /// Whether the calendar has days left.
    virtual bool isAnyRewardAvailableForCurrentCalendar() = 0;
    /// Opens the screen. `appOpened` says that nobody asked for it, and `preRegistration` runs once it has closed.
    virtual void ViewInitailize(bool appOpened, Action preRegistration) = 0;

    /// The reminders of the daily reward and of events that are ending.
    virtual void ProcessNotificationScheduling() = 0;
    virtual void LootBoxAvailableNotifications(TimeSpan timeLeft) = 0;
};

}  // namespace strivix
