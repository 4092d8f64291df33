#pragma once

#include "engine/core/date_time.h"
#include "liveops/missions/i_mission_controller.h"
#include "liveops/missions/mission_counters.h"

namespace strivix {

class IPlayfabDataProvider;
class UIBasePanel;

/// The periods, their draws and their reminders are in mission_controller_periods.cpp.
class MissionController final : public Component, public IMissionController {
public:
    /// After each login.
    void Initialize(IControllerManager* controllerManager) override;
    void OnDeInitialized() override;

    void GetMissionData() override;
    Missions GetItemData(MissionType type) override;

    int GetNoOfCollected(int id) const override;
    int CheckStatus(int id) const override;
    bool CheckID(int id) const override;
    Missions GetData() override;
    bool GetCompletedMission() override;
    bool GetCompletedMission(MissionType type) override;
    void UpdatePlayer(Ref<PlayerControllerV3> player) override;

    void SaveActiveMissionID(int id, ItemState state) override;
    int GetActiveMissionCount(MissionType type) const override;
    int IDCount(MissionType type) const override;
    int GetCompletedMissionCount(MissionType type) const override;
    void SetCollectRewarBonusValue(MissionType type, bool value) override;
    bool CheckStatusOfRewardCompleted(MissionType type) const override { return BonusCollected(type); }

    void CheckTimeout() override;
    void SaveTime() override;
    TimeSpan GetTimeSpan(MissionType type) override;
    void EmptyMissions(MissionType type) override;
    void DailyMissionsClear() override { EndPeriod(MissionType::Daily); }
    void WeeklyMissionsClear() override { EndPeriod(MissionType::Weekly); }

    void ProcessNotificationScheduling() override;
    void MissionToCollectNotification() override;

private:
    using Scores = std::vector<Shared<MissionAttributeScore>>;

    void OnCreate() override;
    IPlayfabDataProvider& Provider() const;
    void Store();

    // Each is empty for an id that it lacks.
    Shared<Mission> FindMission(int id) const;
    Shared<CheckState> FindEntry(int id) const;
    Missions ActiveMissions(MissionType type, std::optional<ItemState> state = {}) const;
    bool HasEntryIn(ItemState state) const;
    Scores& ScoresOf(MissionType type) const;
    bool& BonusCollected(MissionType type) const;

    void OnSceneLoaded();
    void HookPanel();
    void OnDashboardActivated();
    void OnMatchScreenActivated();
    void OnCount(MissionAttributes attribute, float amount);
    void AddScoreToList(Scores& list, MissionAttributes attribute, float amount);
    void AnnounceOneCompletion();

    void CheckEndOfWeek(DateTime now);
    void PlanEndOfWeek(DateTime now, DayOfWeek endDay);
    DateTime EndOfWeek() const;
    void EndPeriod(MissionType type);
    void DrawMissions(MissionType type);

    IControllerManager* controllerManager = nullptr;
    Missions catalogue;  ///< Those whose attribute something counts.
    /// The save's own record, from the first login on.
    Shared<MissionInventoryDetails> missionInventoryDetails = New<MissionInventoryDetails>();
    DateTime tempSavedTime;  ///< Of the last time check.
    Ref<UIBasePanel> hookedPanel;
    MissionCounters counters;
};

}  // namespace strivix
