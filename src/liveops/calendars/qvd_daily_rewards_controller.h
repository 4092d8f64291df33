#pragma once

#include "app/records/calendars.h"
#include "app/records/player_records.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"

namespace strivix {

class QVDDailyRewardsController final : public Component, public IQVDDailyRewardsController {
public:
    void Initialize(IControllerManager* controllerManager) override;

    bool isDailyRewardAvailable() override { return !GetLatestDailyReward(false).empty(); }
    RewardList GetLatestDailyReward(bool saveValues) override;
    bool isAnyRewardAvailableForCurrentCalendar() override;
    void ViewInitailize(bool appOpened, Action preRegistration) override;
    void ProcessNotificationScheduling() override;
    void LootBoxAvailableNotifications(TimeSpan timeLeft) override;

    /// Binds the save and today's calendar, and starts that if it is new to the player. False if there is none.
    bool CheckCalender();

private:
    Shared<Calender> GetCalendarForCurrentDate(const DailyRewardsData& data) const;
    void StartCalender();
    std::optional<int> ClaimableIndex() const;
    int DaysSinceLastClaim() const;
    DateTime StartDate() const;
    void SavePlayerData(DateTime claimTime);
    void ScheduleDailyReminder();
    void ScheduleEventReminders(int templateId);

    IControllerManager* controllerManager = nullptr;
    Shared<PlayerDailyRewardsData> playerRewardsData;  ///< The save's own.
    Shared<Calender> currentCalender;
};

}  // namespace strivix
