#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "app/records/calendars.h"

namespace strivix {

/// A ladder of rewards, one step for each video watched, which starts again after a fixed period.
class IWatchAndGainController : public IControllerBase {
public:
    ENGINE_NESTED_ENUM(WatchAndGainItemStatus, BEFORE, CURRENT, AFTER)

    /// Empty when none encloses now.
    virtual Shared<Calender> GetCurrentCalendar() const = 0;
    virtual WatchAndGainItemStatus GetRewardStatus(int index) const = 0;
    /// The step to claim next.
    virtual int GetCurrentIndexReward() const = 0;
    /// Saves.
    virtual void IncrementRewardsClaimed(const Calender& calendar) = 0;

    /// UTC.
    virtual DateTime GetNextRenewTime() const = 0;
    /// Starts a new period if one is due.
    virtual void CheckValues() = 0;
    virtual void ResetPlayerData() = 0;

    /// Whether the player has yet to look at this period's ladder.
    virtual bool MustAlertBeShown() const = 0;
    virtual void MarkAlertAsShown() = 0;
    /// The reminder of the next period.
    virtual void AddAlertNotification() = 0;
};

}  // namespace strivix
