/*
 * Describes missions from two sides: the definitions that come as title data, and the player's
 * progress as the save holds it. A progress record carries a mission's id but not its target or
 * reward, so those are found through the definition with the same id. Scores are kept by counter,
 * not by mission, and meet a mission through the MissionAttributes value that both hold.
 */
#pragma once

#include "app/records/reward.h"

namespace strivix {

// Missions and bundles both carry this type, which ties a bonus to the missions that earn it.
ENGINE_ENUM(MissionType, Daily, Weekly)
ENGINE_ENUM(BundleNames, Bundle1, Bundle2, Bundle3, Bundle4, Bundle5, Bundle6)
ENGINE_ENUM(MissionCategory, NormalShot, PowerShot, NormalTackle, PowerTackle, SpeedBooster, PowerUPTeleport,
            PowerUPShield, PowerUPGoalkeeper, AI, GameRules, Shop, AvatarCustomization, PowerUps, AdventureMode,
            FerrovaHUB)
/// The counters that missions track.
ENGINE_ENUM(MissionAttributes, NormalShotCount, NormalShotGoalCount, PowerShotCount, PowerShotGoalCount,
            NormalTackleCount, PowerTackleCount, SpeedBoosterUsageTime, TeleportUsageCount, ShieldUsageCount,
            GoalkeeperUsageCount, PowerShotBlockCount, MatchWinCount, OvertimeGoalCount, GetSilverChest, ChestOpenCount,
            ItemUpgradeCount, LevelCompletionCount, SilverChestOpenCount, WatchAd, AdventureModeLevelCount,
            PowerUpsUsageCount, GetGoldChest, UnlockNewItem, PurchaseStar, RareStarPurchase, EpicStarPurchase,
            LegendaryStarPurchase)
ENGINE_ENUM(ItemState, MissionStart, MissionCompleted, MissionShow, Collected, MissionCollected)

struct Mission {
    int missionId = 0;
    std::string missionText;  ///< A note for designers; the player reads a localised text.
    MissionCategory missionCategory = MissionCategory::NormalShot;
    MissionType missionType = MissionType::Daily;
    MissionAttributes missionAttributeType = MissionAttributes::NormalShotCount;
    int targetCount = 0;
    // Starts as a default Reward of its own rather than null, so a mission built in code can be
    // filled in at once.
    Shared<Reward> reward = New<Reward>();
    bool isHidden = false;  ///< Never drawn.
    // A field left out of this list is not stored, as with CharacterViewColorConfig::slot, so a
    // new field has to be named here too.
    ENGINE_RECORD(missionId, missionText, missionCategory, missionType, missionAttributeType, targetCount, reward,
                  isHidden)

    int MissionId() const { return missionId; }
    // Refers to the mission's own string; copy it if it must outlive the mission.
    const std::string& MissionText() const { return missionText; }
    MissionAttributes MissionAttributeType() const { return missionAttributeType; }
    int TargetCount() const { return targetCount; }
    bool Hidden() const { return isHidden; }
};

/// A bonus for finishing all missions of a type.
struct Bundle {
    BundleNames bundleNames = BundleNames::Bundle1;
    // A list, where a mission has a single reward.
    RewardList reward;
    MissionType missionType = MissionType::Daily;
    ENGINE_RECORD(bundleNames, reward, missionType)
};

/// Title data "mission_data_v1". Times of day are "hh:mm:ss", and days are English weekday names.
struct MissionsDetails {
    std::vector<Shared<Mission>> missions;
    std::vector<Shared<Bundle>> bundle;
    std::string createdOn;
    std::string updatedOn;
    // The daily times need no weekday; the weekly days have separate fields below.
    std::string dailyMissionEnd;
    std::string dailyMissionStart;
    std::string weeklyMissionEnd;    ///< When the player is reminded that the week is ending.
    std::string weeklyMissionStart;  ///< When the player is told of the new week.
    // Separate from the two notification days, so the week can end on another day than its
    // reminder.
    std::string weeklyMissionEndDay;
    std::string weeklyMissionStartNotificationDay;
    std::string weeklyMissionEndNotificationDay;
    ENGINE_RECORD(missions, bundle, createdOn, updatedOn, dailyMissionEnd, dailyMissionStart, weeklyMissionEnd,
                  weeklyMissionStart, weeklyMissionEndDay, weeklyMissionStartNotificationDay,
                  weeklyMissionEndNotificationDay)

    const std::vector<Shared<Mission>>& Missions() const { return missions; }
    const std::vector<Shared<Bundle>>& Bundles() const { return bundle; }
    const std::string& CreatedOn() const { return createdOn; }
    const std::string& UpdatedOn() const { return updatedOn; }
    const std::string& DailyMissionEnd() const { return dailyMissionEnd; }
    const std::string& DailyMissionStart() const { return dailyMissionStart; }
    const std::string& WeeklyMissionEnd() const { return weeklyMissionEnd; }
    const std::string& WeeklyMissionStart() const { return weeklyMissionStart; }
    const std::string& WeeklyMissionEndDay() const { return weeklyMissionEndDay; }
    const std::string& WeeklyMissionStartNotificationDay() const { return weeklyMissionStartNotificationDay; }
    const std::string& WeeklyMissionEndNotificationDay() const { return weeklyMissionEndNotificationDay; }
};

struct MissionAttributeScore {
    MissionAttributes MissionAttribute = MissionAttributes::NormalShotCount;
    // Can hold fractions, while Mission::targetCount is whole: a score of 2.5 is still short of a
    // target of 3.
    float Value = 0;
    ENGINE_RECORD(MissionAttribute, Value)
};

/// An active mission and how far it has got.
struct CheckState {
    int missionId = 0;
    ItemState state = ItemState::MissionStart;
    // Repeats the definition's category, so it can be read here without looking the mission up.
    MissionCategory missionCategory = MissionCategory::NormalShot;
    ENGINE_RECORD(missionId, state, missionCategory)
};

/// The player's missions, as the save holds them.
struct MissionInventoryDetails {
    // Daily and weekly scores are separate, so one counter can stand at 3 for the day and 12 for
    // the week.
    std::vector<Shared<MissionAttributeScore>> currentDailyScores;
    std::vector<Shared<MissionAttributeScore>> currentWeeklyScores;
    // One list serves both periods. CheckState holds no MissionType, so the period has to come
    // from the definition with that id.
    std::vector<Shared<CheckState>> activeMissions;
    std::string savedTime;
    bool dailyMissionCompleted = false;  ///< The bonus of this period was collected.
    // Separate from the daily flag, so that clearing one leaves the other as it was.
    bool weeklyMissionCompleted = false;
    std::string endDateForWeeklyMissions;
    ENGINE_RECORD(currentDailyScores, currentWeeklyScores, activeMissions, savedTime, dailyMissionCompleted,
                  weeklyMissionCompleted, endDateForWeeklyMissions)
};

}  // namespace strivix
