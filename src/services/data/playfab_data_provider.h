/*
 * Gathers title data, the player's save, segments, the avatar catalogue and account calls behind
 * one interface. Backend answers arrive through callbacks and are kept in private members, which
 * the plain getters then read without waiting. Title data sits in records and the player in
 * currentPlayer, while the segments and locations fetched for that player decide what the filters
 * let through. The order of calls therefore matters: Initialize first, then the player, segments
 * and locations, and only then the getters and filters that build on them.
 */
#pragma once

#include "app/i_controller_base.h"
#include "protocol/accounts.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/data/title_records.h"

namespace strivix {

// Declaring the names is enough here, since the header handles both types only through Shared. A
// source file that looks inside them has to include their records.
struct StrivixPlayerData;
struct UserSupportData;

/// Each heading below names the playfab_data_provider_*.cpp that holds its bodies.
class PlayfabDataProvider final : public Component, public IPlayfabDataProvider, public IControllerBase {
public:
    /// What the stored copy of the player reads once the backend has it all.
    static constexpr char kNothingUnsent[] = "NULL";

    // The manager is borrowed, not owned. SetLanguageAndRegion, SetPolicyData, AddCoins and
    // AddTokens go through this pointer, so it must be set before they run and stay valid as long
    // as they are called.
    void Initialize(IControllerManager* controllerManager) override { this->controllerManager = controllerManager; }

    // ---- store

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAllData() override;
    void Save() override;

    // ---- title_data

    void GetGameData() override;
    void GetTitleData(const std::string& key, Callback<const std::string&> callback) override;
    /// Answers nothing if the request fails.
    void GetTitleData(std::vector<std::string> keys, Callback<const std::optional<TitleTexts>&> callback);
    void GetLatestNotificationData() override;
    void SetLinks(std::string_view json) override;

    // Like its neighbours, this hands out the held record itself, so a change made through the
    // pointer shows for everyone who reads it. A record can be null, which is why the colour and
    // shop code tests for that first.
    Shared<QVD_CustomGameData> getGameData() const override { return records.gameData; }
    Shared<LevelsData> GetLevelsData() const override { return records.levelsData; }
    Shared<ZRK_ExperienceData> GetZRK_ExperienceData() const override { return records.zRK_ExperienceData; }
    Shared<NotificationMessageData> GetNotificationsData() const override { return records.notificationData; }
    Shared<PreRegistration> getPreRegistrationData() const override { return records.preRegistrationData; }
    Shared<MissionsDetails> GetMissionsDetails() const override { return records.missionsDetails; }
    std::vector<Shared<Mission>> GetMission() const override;
    // The whole shop, including offers for other segments or outside their dates.
    // GetFilteredShopData gives the part meant for this player.
    Shared<ShopData> GetShopData() const override { return records.shopData; }
    Shared<CharacterViewColorList> GetColorList() const override { return records.colorList; }
    Shared<Links> getAllLinksInformation() const override { return _allLinks; }
    // The list is copied but its elements are shared: adding to the result changes nothing here,
    // while editing an entry does.
    std::vector<Shared<PlayfabNotificationData>> getAllLocalNotificationsData() const override {
        return records.localNotificationsData;
    }
    Shared<DailyRewardsData> getDailyRewardsData() const override { return records.dailyRewardsData; }
    Shared<WatchAndGainRewardsData> GetWatchAndGainData() const override { return records.watchAndGainRewardsData; }
    Shared<Stars> getStarPlayersData() const override { return records.starsData; }
    Shared<ReRollStarConfigurator> getReRollStarData() const override { return records.reRollStarData; }
    Shared<DynamicCurrencyDataHolder> getDynamicCurrecnyData() const override { return records.dynamicCurrecnyData; }
    Shared<MonetizationData> GetMonetizationData() const override { return records.monetizationData; }
    std::vector<Shared<DynamicParameterData>> GetDynamicParameterData() const override {
        return records.dynamicParameterData;
    }
    // Unfiltered and in stored order, the same order in which GetValidPopupPanelDataToShow looks
    // for its first match.
    std::vector<Shared<PopupPanelData>> GetPopupPanelData() const override { return records._popupPanelData; }
    std::vector<std::string> GetGameTips() const override { return records.gameTipsList; }
    std::vector<std::string> GetNamesData() const override { return records.namesData; }
    std::string GetRandomNameFromNameData() const override;
    Shared<DTFormats> GetAcceptedFormats() const { return records.acceptedFormats; }

    // ---- save

    void GetPlayerData(PlayerCallback status) override;
    // The live player, or null before one is loaded. A save that passes a player puts a new copy
    // in its place, so fetch the pointer again instead of keeping it across saves.
    Shared<StrivixPlayer> GetPlayerDataFromCache() const override { return currentPlayer; }
    // Leaving out the player saves the current one again, so SetPlayerData({}, status, true) sends
    // it to the backend at once. The status flag is true only after a confirmed upload; false also
    // covers a save that has so far reached the device alone.
    void SetPlayerData(Shared<StrivixPlayer> player = {}, PlayerCallback status = {}, bool forcedSave = false,
                       bool savePublicData = false) override;

    void SetPolicyData(Shared<PlayerPolicyDetails> details, bool setRemote) override;
    // From here to SetAppLastOpenTime, setRemote false changes the save in memory and leaves it to
    // a later save to carry the change along. True requests a save now, which is not necessarily
    // an upload.
    void SetFavoriteTeam(const std::string& teamId, bool setRemote) override;
    void SetFtueStatus(bool status, bool setRemote) override;
    void SetCurrentLevel(int level, bool setRemote);
    void SetPlayerAvatarInventory(Shared<PlayerAvatarInventoryDetails> details, bool setRemote) override;
    void SetMissionInventoryData(Shared<MissionInventoryDetails> details, bool setRemote) override;
    void SetAppLastOpenTime(DateTime time, bool setRemote) override;
    // Has no setRemote, like the colour, currency, coin and token changes below: the change stays
    // in memory until something calls SetPlayerData.
    void RemovePlayerAvatarInventory(Shared<PlayerAvatarInventoryDetails> details) override;
    void SetColorData(int colorId, ColorSlot slot) override;
    void AddDynamicCurrency(Shared<DynamicCurrencyDetails> details) override;
    void AddCoins(int coins, const std::string& context) override;
    void AddTokens(int tokens, const std::string& context) override;

    // The level, coin, token and last-open getters read straight from the save and need a loaded
    // player.
    int GetCurrentLevelNo() const override;
    int GetCoins() const override;
    int GetTokens() const override;
    DateTime GetAppLastOpenTime() const override;
    // This one and the three after it answer null while no player is loaded, so they can be asked
    // before login.
    Shared<PlayerAvatarData> GetPlayerAvatarData() const override;
    Shared<MissionInventoryDetails> GetMissionInventoryDetails() const override;
    Shared<PlayerAvatarInventoryDetails> GetPlayerAvatarInventory(int id) const override;
    Shared<DynamicCurrencyDetails> GetPlayerDynamicCurrency(int id) const override;

    // ---- filters

    void GetPlayerSegmentsData(Callback<bool /*success*/> callback = {});
    // Result of the last successful fetch. It is empty before the first one, and a failed fetch
    // leaves the earlier result in place.
    std::vector<protocol::Segment> GetSegmenstResult() const override { return getSegmentResults; }
    void CheckIfPlayerAPartOfSegment(const std::string& segment, Callback<bool> callback) override;
    void GetFilteredShopData(Callback<Shared<ShopData>> callback) override;
    using IPlayfabDataProvider::getSpecialEvents;
    // The using line above keeps the base class's overloads of this name callable on this class;
    // without it, this declaration would hide them.
    Shared<SpecialEvents> getSpecialEvents(std::string_view id) const override;
    Shared<RewardData> getRewardData(std::string_view id) const override;
    bool IsWithinRange(std::string_view startDateTime, std::string_view endDateTime) const override;
    Shared<PopupPanelData> GetValidPopupPanelDataToShow() const override;
    Shared<PopupPanelData> GetPopupPanelDataById(int id) const override;
    void SavePopupPanelDataAsShown(int id) override;
    bool IsValidCountries(const PopupPanelData& popup) const;
    static bool IsValidOperativeSystems(const PopupPanelData& popup);
    bool IsGDPRApplicable() const override;

    Shared<PvPSeasonData> getPvPSeasonData() const override;
    void setPvPSeasonData(Shared<PvPSeasonData> season) override { records.pvpSeasonData = std::move(season); }
    std::vector<Shared<RewardData>> getPvPRewardData() const override { return pvpRewardData; }
    void setPvPRewardData(std::vector<Shared<RewardData>> rewards) override { pvpRewardData = std::move(rewards); }

    /// Set by the loading chain when it has reset the career; the main menu tells the player and clears it.
    bool requireLevelsReset = false;

    // ---- avatar

    bool SetAvatarInventoryData(std::string_view json) override;
    AvatarItems GetAvatarInventoryData() const override { return avatarInventoryData; }
    AvatarItems GetAvatarInventoryData(Rarity rarity, bool isActiveItem) const override;
    AvatarItems GetAvatarInventoryData(ViewSlot slot) const override;
    Shared<AvatarInventoryData> GetAvatarInventoryData(int id) const override;
    Rarity GetRarity(int id) const override;
    Shared<CharacterViewColorConfig> GetPlayerColorData(ColorSlot colorSlot) const override;
    Shared<CharacterViewColorConfig> GetColorData(int id, ColorSlot slot) const override;

    /// The first item of each slot, at any level. In all three outfits a slot without a candidate stays empty.
    Shared<PlayerAvatarData> GetBotAvatarData(int level) const;
    Shared<PlayerAvatarData> GetBotRandomAvatarData() const;
    /// The head shows the bot's rank, and nothing else that it wears is rarer.
    Shared<PlayerAvatarData> GetBotRandomAvatarDataBasedOnBotLevel(int level) const;

    // ---- account

    void GetAccountInfo(Callback<bool, bool> callback) override;
    void SetLanguageAndRegion(const std::string& language, const std::string& region) override;
    void SetProfileLanguage(const std::string& language) override;
    void GetPlayFabTime(Callback<DateTime> onResultSuccess, Action onResultFail) override;
    /// Fetches the profile's locations.
    void GetPlayerProfile(const std::string& playerId);
    std::optional<protocol::Location> GetLastLocation() const override;
    void GetUserData(const std::string& playerId, Callback<const protocol::DataResult&> callback) override;
    std::vector<Shared<InboxSupportData>> GetInboxesSupportData() const override;

private:
    void OnGameData(const std::optional<TitleTexts>& texts);

    Shared<StrivixPlayerData> CurrentSave() const;
    void OnUserData(const protocol::DataResult& result, const PlayerCallback& status);
    void Upload(std::string document, Callback<bool /*uploaded*/> onDone);
    void CountSaveIf(bool setRemote, std::string_view setter);

    // Access is checked against the base class's declaration, so this can be private here and
    // still run through the interface.
    std::vector<Shared<SpecialEvents>> GetVisibleEvents(bool refreshRequired) override;
    bool IsVisible(const SpecialEvents& event, DateTime now) const;
    bool IsInAnySegment(const std::vector<std::string>& segmentIds) const;
    Shared<ShopData> FilterShop() const;

    IControllerManager* controllerManager = nullptr;

    TitleRecords records;
    Shared<Links> _allLinks;
    AvatarItems avatarInventoryData;
    std::vector<Shared<RewardData>> pvpRewardData;

    // Null until OnUserData or SetPlayerData fills it. Both put a new object in place instead of
    // overwriting the old one.
    Shared<StrivixPlayer> currentPlayer;
    // Read together with the save in OnUserData. It is null when the text could not be read, which
    // GetInboxesSupportData turns into an empty list.
    Shared<UserSupportData> _currentSupportData;
    int noOfCalls = 0;     ///< Saves counted since the last upload.
    int64_t revision = 0;  ///< Of the copy on the device; tells an upload whether it was overtaken.

    // Every segment check reads this. While it is empty no check passes, so nothing that depends
    // on a segment is shown.
    std::vector<protocol::Segment> getSegmentResults;
    // Replaced as a whole by GetPlayerProfile. The last entry counts as the current place for
    // popups, while the GDPR check looks at all of them.
    std::vector<protocol::Location> locationModels;
    // No value means the events were never evaluated; an empty list is a finished answer and is
    // reused like any other.
    std::optional<std::vector<Shared<SpecialEvents>>> segmentedSpecialEvents;
};

}  // namespace strivix
