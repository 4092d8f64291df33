#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "app/records/missions.h"
#include "engine/core/time_span.h"

namespace strivix {

class PlayerControllerV3;

/// The daily and weekly missions. An `id` is a `missionId`. Periods end only at a time check: after each login, and
/// when the time left is asked for.
class IMissionController : public IControllerBase {
public:
    using Missions = std::vector<Shared<Mission>>;

    /// The missions of a period were emptied.
    Event<> OnDayTimeOver;
    /// A mission was collected.
    Event<> OnMissionCompletedValueIncreased;

    /// Reads the catalogue again.
    virtual void GetMissionData() = 0;
    /// The active missions, in catalogue order. Draws new ones if there are none.
    virtual Missions GetItemData(MissionType type) = 0;

    // Progress.
    /// What has been counted towards the target.
    virtual int GetNoOfCollected(int id) const = 0;
    /// What is still missing: 0 or less once the target is reached.
    virtual int CheckStatus(int id) const = 0;
    /// Whether it was collected.
    virtual bool CheckID(int id) const = 0;
    /// Marks the missions that have reached their targets, and returns them.
    virtual Missions GetData() = 0;
    /// Whether any mission waits to be collected.
    virtual bool GetCompletedMission() = 0;
    /// Whether a mission or the bonus waits to be collected. Hands those missions to the top popups.
    virtual bool GetCompletedMission(MissionType type) = 0;
    /// The user's control has moved to this character.
    virtual void UpdatePlayer(Ref<PlayerControllerV3> player) = 0;

    // Collecting.
    /// `MissionCollected` pays the reward, once.
    virtual void SaveActiveMissionID(int id, ItemState state) = 0;
    virtual int GetActiveMissionCount(MissionType type) const = 0;
    /// The number collected.
    virtual int IDCount(MissionType type) const = 0;
    /// The number that the bonus needs; -1 while nothing of any type has been collected.
    virtual int GetCompletedMissionCount(MissionType type) const = 0;
    /// True pays the bonus, once.
    virtual void SetCollectRewarBonusValue(MissionType type, bool value) = 0;
    /// Whether the bonus was collected.
    virtual bool CheckStatusOfRewardCompleted(MissionType type) const = 0;
    bool IsBonusReady(MissionType type) const {
        return GetCompletedMissionCount(type) == IDCount(type) && !CheckStatusOfRewardCompleted(type);
    }

    // Periods.
    virtual void CheckTimeout() = 0;
    /// Reads the time of the last check, after writing it if there has been none.
    virtual void SaveTime() = 0;
    /// The time left.
    virtual TimeSpan GetTimeSpan(MissionType type) = 0;
    /// Leaves the scores and the bonus alone, unlike the two below.
    virtual void EmptyMissions(MissionType type) = 0;
    virtual void DailyMissionsClear() = 0;
    virtual void WeeklyMissionsClear() = 0;

    // Reminders.
    virtual void ProcessNotificationScheduling() = 0;
    virtual void MissionToCollectNotification() = 0;
};

}  // namespace strivix
