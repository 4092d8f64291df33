#pragma once

#include <map>

#include "services/data/i_playfab_data_provider.h"

namespace strivix {

/// Title data as it arrives: texts by key.
using TitleTexts = std::map<std::string, std::string>;

/// Title data "acceptedTimeFormats": further patterns in which a stored date may be written.
struct DTFormats {
    std::vector<std::string> formats;
    ENGINE_RECORD(formats)
};

/// The title data that is fetched in one request at start-up.
struct TitleRecords {
    /// The keys of that request.
    static std::vector<std::string> Keys();

    /// Replaces the records one by one. Stops with false at a required key that is missing, or any that is unreadable.
    bool Parse(const TitleTexts& texts);
    bool ParseNotifications(const TitleTexts& texts);

    Shared<QVD_CustomGameData> gameData;
    Shared<LevelsData> levelsData;
    Shared<NotificationMessageData> notificationData;
    Shared<CharacterViewColorList> colorList;
    Shared<MissionsDetails> missionsDetails;
    Shared<ZRK_ExperienceData> zRK_ExperienceData;
    Shared<ShopData> shopData;
    std::vector<Shared<PlayfabNotificationData>> localNotificationsData;
    Shared<DailyRewardsData> dailyRewardsData;
    Shared<WatchAndGainRewardsData> watchAndGainRewardsData;
    Shared<PreRegistration> preRegistrationData;
    Shared<Stars> starsData;
    Shared<ReRollStarConfigurator> reRollStarData;
    Shared<DynamicCurrencyDataHolder> dynamicCurrecnyData;
    std::vector<Shared<SpecialEvents>> specialEvents;
    std::vector<Shared<RewardData>> rewardData;
    Shared<DTFormats> acceptedFormats;
    Shared<PvPSeasonData> pvpSeasonData;
    std::vector<Shared<DynamicParameterData>> dynamicParameterData;
    std::vector<std::string> gdprList;  ///< Country codes.
    std::vector<std::string> gameTipsList;
    std::vector<std::string> namesData;
    Shared<MonetizationData> monetizationData;
    std::vector<Shared<PopupPanelData>> _popupPanelData;
};

}  // namespace strivix
