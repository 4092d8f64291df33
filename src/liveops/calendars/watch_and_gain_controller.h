/*
 * Declares the controller behind the watch-and-gain ladder, which holds no progress itself: its
 * getters and setters work directly on the player's cached record.
 */
#pragma once

#include "app/records/player_records.h"
#include "liveops/calendars/i_watch_and_gain_controller.h"

namespace strivix {

class WatchAndGainController final : public Component, public IWatchAndGainController {
public:
    void Initialize(IControllerManager* controllerManager) override { this->controllerManager = controllerManager; }

    Shared<Calender> GetCurrentCalendar() const override;
    WatchAndGainItemStatus GetRewardStatus(int index) const override;
    // The number of claimed steps doubles as the zero-based index of the next one: 2 claimed makes
    // index 2 current.
    int GetCurrentIndexReward() const override { return Progress().watchAndGainRewardsClaimed; }
    void IncrementRewardsClaimed(const Calender& calendar) override;

    DateTime GetNextRenewTime() const override;
    void CheckValues() override;
    void ResetPlayerData() override;

    bool MustAlertBeShown() const override { return Progress().mustShowAlert; }
    void MarkAlertAsShown() override { Progress().mustShowAlert = false; }
    void AddAlertNotification() override;

private:
    const WatchAndGainRewardsData& Data() const;
    /// The save's own record.
    PlayerWatchAndGainRewardsData& Progress() const;

    // Not owned, and null until Initialize. Whatever goes through Data() or Progress() needs it
    // set.
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix
