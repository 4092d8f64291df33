#pragma once

#include "app/common.h"
#include "app/records/enums.h"
#include "engine/core/date_time.h"

namespace strivix {

struct AvatarInventoryData;
struct CharacterViewColorConfig;
struct CharacterViewColorList;
struct DailyRewardsData;
struct DynamicCurrencyDataHolder;
struct DynamicCurrencyDetails;
struct DynamicParameterData;
struct InboxSupportData;
struct LevelsData;
struct Links;
struct Mission;
struct MissionInventoryDetails;
struct MissionsDetails;
struct MonetizationData;
struct NotificationMessageData;
struct PlayerAvatarData;
struct PlayerAvatarInventoryDetails;
struct PlayerPolicyDetails;
struct PlayfabNotificationData;
struct PopupPanelData;
struct PreRegistration;
struct PvPSeasonData;
struct QVD_CustomGameData;
struct ReRollStarConfigurator;
struct RewardData;
struct ShopData;
struct SpecialEvents;
struct Stars;
struct StrivixPlayer;
struct WatchAndGainRewardsData;
struct ZRK_ExperienceData;

namespace protocol {
struct DataResult;
struct Location;
struct Segment;
}  // namespace protocol

/// The one gateway to the backend: title data, the player's save and the device's encrypted store.
/// The records that it hands out are its own, not copies.
class IPlayfabDataProvider {
public:
    using GameDataFetchEvent = Event<>;
    using PlayerCallback = Callback<bool /*success*/, Shared<StrivixPlayer>>;
    using AvatarItems = std::vector<Shared<AvatarInventoryData>>;

    virtual ~IPlayfabDataProvider() = default;

    // ---- The encrypted store

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Every preference of the application, encrypted or plain, except "email".
    virtual void DeleteAllData() = 0;
    virtual void Save() = 0;

    // ---- Title data

    /// Fetches all that the getters below return, then raises one of the two events.
    virtual void GetGameData() = 0;
    /// Answers an empty text if the key is missing or the request fails.
    virtual void GetTitleData(const std::string& key, Callback<const std::string&> callback) = 0;
    /// Reads the inbox messages again, and raises `onNotificationsUpdated` if that works.
    virtual void GetLatestNotificationData() = 0;
    virtual void SetLinks(std::string_view json) = 0;

    GameDataFetchEvent onGameDataFetchSuccessfully;
    GameDataFetchEvent onGameDataFetchFail;
    GameDataFetchEvent onNotificationsUpdated;

    // Each is empty until it has been fetched.
    virtual Shared<QVD_CustomGameData> getGameData() const = 0;
    virtual Shared<LevelsData> GetLevelsData() const = 0;
    virtual Shared<ZRK_ExperienceData> GetZRK_ExperienceData() const = 0;
    virtual Shared<NotificationMessageData> GetNotificationsData() const = 0;
    virtual Shared<PreRegistration> getPreRegistrationData() const = 0;
    virtual Shared<MissionsDetails> GetMissionsDetails() const = 0;
    virtual std::vector<Shared<Mission>> GetMission() const = 0;
    virtual Shared<ShopData> GetShopData() const = 0;
    virtual Shared<CharacterViewColorList> GetColorList() const = 0;
    virtual Shared<Links> getAllLinksInformation() const = 0;
    virtual std::vector<Shared<PlayfabNotificationData>> getAllLocalNotificationsData() const = 0;
    virtual Shared<DailyRewardsData> getDailyRewardsData() const = 0;
    virtual Shared<WatchAndGainRewardsData> GetWatchAndGainData() const = 0;
    virtual Shared<Stars> getStarPlayersData() const = 0;
    virtual Shared<ReRollStarConfigurator> getReRollStarData() const = 0;
    virtual Shared<DynamicCurrencyDataHolder> getDynamicCurrecnyData() const = 0;
    virtual Shared<MonetizationData> GetMonetizationData() const = 0;
    virtual std::vector<Shared<DynamicParameterData>> GetDynamicParameterData() const = 0;
    virtual std::vector<Shared<PopupPanelData>> GetPopupPanelData() const = 0;
    /// Text keys.
    virtual std::vector<std::string> GetGameTips() const = 0;
    virtual std::vector<std::string> GetNamesData() const = 0;
    /// "Guest" if there are no names.
    virtual std::string GetRandomNameFromNameData() const = 0;

    // ---- The save. Edit the cached player's `gameData` in place, then call `SetPlayerData()`.

    /// Reads the signed-in account's save from the backend into the cache.
    virtual void GetPlayerData(PlayerCallback status) = 0;
    /// Empty before the first login.
    virtual Shared<StrivixPlayer> GetPlayerDataFromCache() const = 0;
    /// Stores the cached player on the device, after replacing it with `player` if one is given. A forced save, and
    /// the sixth in a row, also uploads it. `status` gets `player` back, with true only after a successful upload.
    virtual void SetPlayerData(Shared<StrivixPlayer> player = {}, PlayerCallback status = {}, bool forcedSave = false,
                               bool savePublicData = false) = 0;

    /// `setRemote` forces an upload here; in the setters below it counts a save.
    virtual void SetPolicyData(Shared<PlayerPolicyDetails> details, bool setRemote) = 0;
    virtual void SetFavoriteTeam(const std::string& teamId, bool setRemote) = 0;
    virtual void SetFtueStatus(bool status, bool setRemote) = 0;
    virtual void SetPlayerAvatarInventory(Shared<PlayerAvatarInventoryDetails> details, bool setRemote) = 0;
    virtual void SetMissionInventoryData(Shared<MissionInventoryDetails> details, bool setRemote) = 0;
    virtual void SetAppLastOpenTime(DateTime time, bool setRemote) = 0;

    // These do not save.
    virtual void RemovePlayerAvatarInventory(Shared<PlayerAvatarInventoryDetails> details) = 0;
    virtual void SetColorData(int colorId, ColorSlot slot) = 0;
    virtual void AddDynamicCurrency(Shared<DynamicCurrencyDetails> details) = 0;
    /// A negative amount spends, without bound. `context` tells analytics where the change comes from.
    virtual void AddCoins(int coins, const std::string& context) = 0;
    virtual void AddTokens(int tokens, const std::string& context) = 0;

    virtual int GetCurrentLevelNo() const = 0;
    virtual int GetCoins() const = 0;
    virtual int GetTokens() const = 0;
    virtual DateTime GetAppLastOpenTime() const = 0;
    virtual Shared<PlayerAvatarData> GetPlayerAvatarData() const = 0;
    virtual Shared<MissionInventoryDetails> GetMissionInventoryDetails() const = 0;
    /// Empty for what the player never had.
    virtual Shared<PlayerAvatarInventoryDetails> GetPlayerAvatarInventory(int id) const = 0;
    virtual Shared<DynamicCurrencyDetails> GetPlayerDynamicCurrency(int id) const = 0;

    // ---- What applies to this player now, by the server's clock

    /// The segments as last fetched; none before the first answer.
    virtual std::vector<protocol::Segment> GetSegmenstResult() const = 0;
    /// Fetches the segments first, as does the next.
    virtual void CheckIfPlayerAPartOfSegment(const std::string& segment, Callback<bool> callback) = 0;
    /// Answers nothing if the segments cannot be fetched.
    virtual void GetFilteredShopData(Callback<Shared<ShopData>> callback) = 0;
    /// The events that the player may see. Without a refresh, the same list as last time.
    std::vector<Shared<SpecialEvents>> getSpecialEvents(std::same_as<bool> auto refreshRequired) {
        return GetVisibleEvents(refreshRequired);
    }
    /// Visible or not; empty for an unknown id.
    virtual Shared<SpecialEvents> getSpecialEvents(std::string_view id) const = 0;
    virtual Shared<RewardData> getRewardData(std::string_view id) const = 0;
    /// Strictly between two "yyyy-MM-dd HH:mm:ss" texts in UTC.
    virtual bool IsWithinRange(std::string_view startDateTime, std::string_view endDateTime) const = 0;
    virtual Shared<PopupPanelData> GetValidPopupPanelDataToShow() const = 0;
    /// Only while its window is open.
    virtual Shared<PopupPanelData> GetPopupPanelDataById(int id) const = 0;
    virtual void SavePopupPanelDataAsShown(int id) = 0;
    virtual bool IsGDPRApplicable() const = 0;

    /// Empty while the season's id is 0.
    virtual Shared<PvPSeasonData> getPvPSeasonData() const = 0;
    virtual void setPvPSeasonData(Shared<PvPSeasonData> season) = 0;
    virtual std::vector<Shared<RewardData>> getPvPRewardData() const = 0;
    virtual void setPvPRewardData(std::vector<Shared<RewardData>> rewards) = 0;

    // ---- The avatar catalogue

    /// False, keeping the old catalogue, for a malformed text.
    virtual bool SetAvatarInventoryData(std::string_view json) = 0;
    virtual AvatarItems GetAvatarInventoryData() const = 0;
    /// `isActiveItem` leaves the invisible ones out.
    virtual AvatarItems GetAvatarInventoryData(Rarity rarity, bool isActiveItem) const = 0;
    virtual AvatarItems GetAvatarInventoryData(ViewSlot slot) const = 0;
    /// Empty for an unknown id, whose rarity is Normal.
    virtual Shared<AvatarInventoryData> GetAvatarInventoryData(int id) const = 0;
    virtual Rarity GetRarity(int id) const = 0;
    /// The player's choice, or else the slot's colour 0.
    virtual Shared<CharacterViewColorConfig> GetPlayerColorData(ColorSlot colorSlot) const = 0;
    virtual Shared<CharacterViewColorConfig> GetColorData(int id, ColorSlot slot) const = 0;

    // ---- The account

    /// Answers false twice if the request fails.
    virtual void GetAccountInfo(Callback<bool /*googleNotLinked*/, bool /*appleNotLinked*/> callback) = 0;
    /// Sends "en" for "en-us", and nothing while offline.
    virtual void SetLanguageAndRegion(const std::string& language, const std::string& region) = 0;
    virtual void SetProfileLanguage(const std::string& language) = 0;
    /// The backend's time, in UTC.
    virtual void GetPlayFabTime(Callback<DateTime> onResultSuccess, Action onResultFail) = 0;
    virtual std::optional<protocol::Location> GetLastLocation() const = 0;
    /// Another player's public data. A failure is only logged.
    virtual void GetUserData(const std::string& playerId, Callback<const protocol::DataResult&> callback) = 0;
    virtual std::vector<Shared<InboxSupportData>> GetInboxesSupportData() const = 0;

private:
    virtual std::vector<Shared<SpecialEvents>> GetVisibleEvents(bool refreshRequired) = 0;
};

}  // namespace strivix
