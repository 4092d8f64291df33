#pragma once

#include <functional>

#include "app/i_controller_base.h"
#include "app/records/reward.h"
#include "services/analytics/i_analytics_data_controller.h"

namespace strivix {

class IPlayfabDataProvider;
struct Level;
struct LootBox;
struct StrivixPlayerData;

ENGINE_ENUM(CurrencyType, Coin, Gem)

/// One side's statistics of a match.
struct StatsSum {
    int goals = 0;
    ENGINE_RECORD(goals)
};

/// The catalogue of analytics events: one operation for each moment of the game. An event that cannot be built is
/// reported and dropped, and never stops its caller. Each heading names the analytics_*_events.cpp with its bodies.
class AnalyticsDataController final : public Component, public IAnalyticsDataController, public IControllerBase {
public:
    using Text = const std::string&;

    /// Reports the launch.
    void Initialize(IControllerManager* controllerManager) override;
    void LogEvent(std::string_view eventName, AnalyticsParameters dict = {}) override;

    bool canLog = false;                 ///< From `Initialize` on.
    std::optional<std::string> newUser;  ///< "True" or "False", from the first login on.

    // ---- session

    void LogAppLaunchEvent();
    void LogLoginClick(Text loginType);
    void LogLoginSuccess(Text newUser, Text loginType);
    void LogLoginFailEvent(Text loginType);
    void LogLoadingSuccess();
    /// The owned items by slot and rarity, then the balances.
    void LogInventory();
    void LogAssetDownload(Text status);
    void LogPolicyPopupOpened();
    void LogPolicyAcceptedEvent(AnalyticsParameters policyAnalyticsData);
    void LogAccountDeleted();
    void LogNotificaton(Text value);
    void LogLocalNotification(Text name, Text text);
    void LogAppRated(int rating);
    void LogUserNameEdited(Text prevName, Text newName);
    /// The club travels as a base parameter only.
    void LogFavTeamSelected(Text value);
    void LogSessionClosed(int time_spent);

    // ---- navigation

    void LogScreenViewed(Text screen_from, Text screen_to, int time_spent);
    void LogButtonClicked(Text screen_from, Text screen_to);
    void LogPvpButtonClick();
    void LogPvpPlayMatchButtonClick(int tickets);
    void LogInfoMenuTap(Text screen, Text infoMenu_id);

    // ---- economy

    void LogGameEconomyTransaction(CurrencyType currencyType, int currencyAmount, Text context);
    void LogItemPurchased_LootBox(Shared<LootBox> lootboxData, const RewardList& rewards);
    void LogItemPurchased_Currecny(Text storeId, float moneySpent, Text currencyType, int reward);
    void LogAd(Text adevent, Text source, int step, int total_step);
    void LogRewardObtained(const RewardList& rewards, Text source);
    /// Its event is reserved: nothing is sent.
    void LogItemObtained(const RewardList& /*reward*/, Text /*source*/) {}
    void LoLoginCalendarClaim(Text rewardSetId, Text StepNumber, bool completed, const RewardList& rewards = {});
    void LogDailyRewardButtonClick();
    void LogWatchAndGainButonClick();
    void LogInboxMessage(Text adevent, Text messageType, int messageID);
    void LogAvatarEdited(int lastEquippedItem, int currentItem);
    /// Call it before the level is raised.
    void LogEquipmentUpgraded(int currentItem);
    void LogEquipmentUpgradeFailed(int currentItem, Text message, Text action);

    // ---- match

    /// Draws the id that the match's later events carry.
    void LogMatchStarted(Shared<Level> level, const std::optional<std::vector<int>>& playerAllyIds);
    void LogMatchFinished(Shared<Level> level, Text result, StatsSum playerStats, StatsSum oppStats,
                          const std::optional<std::vector<int>>& playerAllyIds);
    void LogMatchEquipment();
    void LogStageBlocked(Text mapName, int levelno);
    void LogDoubleRewardButton(Shared<Level> level, Text screen);
    void LogTripleRewardButton(Text screen);
    void LogSkipLevelButton(Shared<Level> level, Text screen);
    void LogEventTicketExchangeClicked(Text eventName);
    void LogSponsorLinkClicked(Text eventName, Text sponsorLink);

    // ---- tutorial

    /// `adEvent` is "TutorialStarted" or "TutorialCompleted"; only the second carries the duration, in seconds.
    void LogTutorial(Text adEvent, Text tutorialID, Text tutorail_version, int tutorialDuration = 0);
    void LogTutorialStepCompleted(Text tutorialID, Text tutorail_version, int step_duration, int step_id,
                                  Text step_name);
    void LogSkipButton(Text tutorialID, Text tutorail_version, int step_id, Text step_name);
    void LogTutorialRepeat();
    void LogGameplayTutorialStarted(Text tutorialMode);
    void LogGameplayTutorialCompleted(Text tutorialMode, int timeInSeconds, int retries, Text failureCauses,
                                      bool hasSkipped);

    // ---- pvp

    /// `modeID` is 1 against the bot and 2 over the network.
    void LogPVP_OnStartGame(int modeID);
    void LogPVP_OnEndGame(int modeID, int goalsPlayer, int goalsRival, Text reason);
    void LogPVP_OnPromotion(int newDivisionID);
    void LogPVP_OnDemotion(int newDivisionID);
    void LogPVP_OnEndOfSeason(int seasonID, int mmr);
    /// Adds the season's statistics, and sends nothing until there are some.
    void LogPVP_TrackEventWithStats(Text eventName, AnalyticsParameters dic);
    /// A backend call of online play has failed.
    void LogToAnalytics(Text query, Text command, Text info);

private:
    /// Runs an operation that reads game data. If that is missing or inconsistent, reports it under `label`.
    void Guard(std::string_view label, const std::function<void()>& operation);
    IPlayfabDataProvider& Provider() const;
    StrivixPlayerData& Save() const;

    void LogInventoryWith_BodySection(std::string_view eventName, ViewSlot slot);
    void LogInventoryWith_BodySection(std::string_view eventName, ViewSlot slot, Rarity rarity);
    void LogCurrencies();
    void LogLevelOffer(std::string_view eventName, const Level& level, Text screen);

    IControllerManager* controllerManager = nullptr;
    std::optional<std::string> matchID;
};

}  // namespace strivix
