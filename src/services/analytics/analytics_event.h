/*
 * Fixes the text of every event name and parameter key in one place, so that the logging methods
 * and the reports agree on spelling. Code refers to the identifier, while the service receives the
 * quoted text; the two differ for a few events, so renaming an identifier leaves the reports alone
 * but editing the text splits an event's history in two. The arrays are inline, which gives the
 * whole program one definition however many sources include them, and constexpr, so they are ready
 * before any static initialiser runs.
 */
#pragma once

namespace strivix {

/// The names of the events. Reports are grouped by them, so they never change.
namespace AnalyticsEvent {
inline constexpr char GoogleCMPConsentFlowFinished[] = "GoogleCMPConsentFlowFinished";
inline constexpr char FirstLaunch[] = "FirstLaunch";
inline constexpr char AppLaunched[] = "AppLaunched";
inline constexpr char LoginRequested[] = "LoginRequested";
// Covers both outcomes of a login: the "Result" parameter is "Success" or "Fail", so a count of
// this event alone is a count of finished attempts.
inline constexpr char Login[] = "Login";
inline constexpr char LoadingSuccess[] = "LoadingSuccess";
// LogInventory does not send this name; it splits the report over the four body-slot names and
// InventoryCurrencies.
inline constexpr char Inventory[] = "Inventory";
inline constexpr char AssetDownload[] = "AssetDownload";
// Reported as "PolicyOpened", without the "Popup" of the identifier. Search the reports for the
// text, not for the identifier.
inline constexpr char PolicyPopupOpened[] = "PolicyOpened";
inline constexpr char PolicyAccepted[] = "PolicyAccepted";
// This and the next three stand for one body slot each. One LogInventory call can send the same
// name several times, since each event holds items of a single rarity and at most four of them.
inline constexpr char InventoryHead[] = "InventoryHead";
inline constexpr char InventoryShirt[] = "InventoryShirt";
inline constexpr char InventoryPants[] = "InventoryPants";
inline constexpr char InventoryShoes[] = "InventoryShoes";
inline constexpr char InventoryCurrencies[] = "InventoryCurrencies";
inline constexpr char SessionClosed[] = "SessionClosed";
inline constexpr char NotificationsSet[] = "NotificationsSet";
inline constexpr char ScreenViewed[] = "ScreenViewed";
inline constexpr char TutorialStarted[] = "TutorialStarted";
// LogTutorial compares its event name with this one to decide whether a duration is sent, so the
// text steers code as well as reports.
inline constexpr char TutorialCompleted[] = "TutorialCompleted";
inline constexpr char TutorialStepCompleted[] = "TutorialStepCompleted";
// Shared by three methods that differ only in their parameters: plain navigation sends
// "screen_from" and "screen", the PvP button sends "pvp_button_click_count", and the PvP play
// button sends "pvp_play_match_tickets".
inline constexpr char ButtonClicked[] = "ButtonClicked";
inline constexpr char FavTeamSelected[] = "FavTeamSelected";
inline constexpr char UserNameEdited[] = "UserNameEdited";
inline constexpr char AvatarEdited[] = "AvatarEdited";
inline constexpr char TextBoxSkipped[] = "TextBoxSkipped";
inline constexpr char ItemsObtained[] = "ItemsObtained";
inline constexpr char RewardObtained[] = "RewardObtained";
inline constexpr char AdStarted[] = "AdStarted";
inline constexpr char AdFinished[] = "AdFinished";
inline constexpr char ItemPurchased[] = "ItemPurchased";
inline constexpr char EquipmentUpgradeFailed[] = "EquipmentUpgradeFailed";
inline constexpr char StageBlocked[] = "StageBlocked";
inline constexpr char AppRated[] = "AppRated";
inline constexpr char InfoMenuTap[] = "InfoMenuTap";
// Pairs with MatchFinished through the "match_id" parameter, which both take from the same stored
// id.
inline constexpr char MatchStarted[] = "MatchStarted";
inline constexpr char MatchFinished[] = "MatchFinished";
inline constexpr char AccountDeleted[] = "AccountDeleted";
inline constexpr char EventStarted[] = "EventStarted";
inline constexpr char InboxMessageRead[] = "InboxMessageRead";
inline constexpr char InboxMessageDeleted[] = "InboxMessageDeleted";
inline constexpr char DailyLoginClick[] = "DailyLoginClick";
inline constexpr char WatchAndGainClick[] = "WatchAndGainClick";
inline constexpr char LoginCalendarClaim[] = "LoginCalendarClaim";
inline constexpr char LocalNotificationClicked[] = "LocalNotificationClicked";
inline constexpr char TutorialSkipped[] = "TutorialSkipped";
inline constexpr char DoubleRewardClicked[] = "DoubleRewardClicked";
inline constexpr char TripleRewardClicked[] = "TripleRewardClicked";
inline constexpr char SkipLevelClicked[] = "SkipLevelClicked";
inline constexpr char HubReRoll[] = "HubReRoll";
inline constexpr char HubGetClicked[] = "HubGetClicked";
inline constexpr char HubGetClosed[] = "HubGetClosed";
inline constexpr char PlayerPurchased[] = "PlayerPurchased";
inline constexpr char LockerRoomOpen[] = "LockerRoomOpen";
inline constexpr char StarChange[] = "StarChange";
inline constexpr char EventBannerClicked[] = "EventBannerClicked";
inline constexpr char EventEntered[] = "EventEntered";
inline constexpr char EventRetry[] = "EventRetry";
inline constexpr char EventQuit[] = "EventQuit";
inline constexpr char EventTicketAccelerated[] = "EventTicketAccelerated";
inline constexpr char EventRewardInfo[] = "EventRewardInfo";
inline constexpr char MatchEquipment[] = "MatchEquipment";
inline constexpr char Skins[] = "Skins";
inline constexpr char SkinImproved[] = "SkinImproved";
inline constexpr char MissionsAvailable[] = "MissionsAvailable";
// Marks the end of a tutorial match, skipped or played; its beginning has the separate name
// TutorialMatchStarted.
inline constexpr char TutorialMatch[] = "TutorialMatch";
inline constexpr char TutorialMatchStarted[] = "TutorialMatchStarted";
inline constexpr char SponsorLinkClicked[] = "SponsorLinkClicked";
inline constexpr char TutorialRepeat[] = "TutorialRepeat";
inline constexpr char EventTicketExchangeClicked[] = "EventTicketExchangeClicked";
// The two economy events drop the prefix in the reports, and their tenses differ: "SpentCurrency"
// but "EarnCurrency".
inline constexpr char EconomySpentCurrency[] = "SpentCurrency";
inline constexpr char EconomyEarnedCurrency[] = "EarnCurrency";
// Start, end, promotion and demotion all pass through LogPVP_TrackEventWithStats, so they share
// the season and ticket figures and are dropped when no ticket is cached.
inline constexpr char PvPGameStart[] = "PvPGameStart";
inline constexpr char PvPGameEnd[] = "PvPGameEnd";
inline constexpr char PvPGamePromotion[] = "PvPGamePromotion";
inline constexpr char PvPGameDemotion[] = "PvPGameDemotion";
// Reported as "PvPGameEndSeason", without the "Of". It is logged directly, without the ticket
// figures.
inline constexpr char PvPGameEndOfSeason[] = "PvPGameEndSeason";
inline constexpr char GameLog[] = "GameLog";
}  // namespace AnalyticsEvent

/// The keys of the parameters that every event carries, and of the members inside those that are JSON.
namespace HeaderKey {
// Each identifier in this group is spelled exactly like its text, capitals included, so a key can
// be searched for in code and reports alike. Keep the two in step when adding one.
inline constexpr char player_id[] = "player_id";
inline constexpr char date_utc[] = "date_utc";
inline constexpr char timestamp_utc[] = "timestamp_utc";
inline constexpr char platform[] = "platform";
inline constexpr char device_id[] = "device_id";
inline constexpr char c_session_id[] = "c_session_id";
inline constexpr char env[] = "env";
inline constexpr char game_ver[] = "game_ver";
inline constexpr char bundle_ver[] = "bundle_ver";
inline constexpr char build_number[] = "build_number";
inline constexpr char sdk_ver[] = "sdk_ver";
inline constexpr char timezone[] = "timezone";
inline constexpr char guid[] = "guid";
inline constexpr char version_deploy_number[] = "version_deploy_number";
inline constexpr char last_map[] = "last_map";
inline constexpr char last_stage[] = "last_stage";
inline constexpr char ping_time[] = "ping_time";
inline constexpr char country[] = "country";
inline constexpr char user_userId[] = "user_userId";
inline constexpr char plat_info[] = "plat_info";
inline constexpr char build_info[] = "build_info";
inline constexpr char team[] = "team";
inline constexpr char network[] = "network";
inline constexpr char isNewUser[] = "isNewUser";
}  // namespace HeaderKey

namespace PopupPanelAnalyticsEvent {
// Unlike the names above, these identifiers are in capitals while their texts keep the usual mixed
// case.
inline constexpr char POPUP_PANEL_OPEN[] = "PopupPanelOpen";
inline constexpr char POPUP_PANEL_CLOSE_WITHOUT_INTERACTION[] = "PopupPanelCloseWithoutInteraction";
inline constexpr char POPUP_PANEL_INTERACTION[] = "PopupPanelInteraction";
inline constexpr char POPUP_PANEL_BUY_FROM_INTERACTION[] = "PopupPanelBuyFromInteraction";
inline constexpr char OPEN_POPUP_PANEL_WAY_TO_SHOW[] = "WayToShow";  ///< A parameter's key.
}  // namespace PopupPanelAnalyticsEvent

}  // namespace strivix
