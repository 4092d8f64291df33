/*
 * Holds compile-time values, grouped by area, for code that would otherwise repeat literals. Being
 * inline constexpr, each has one definition however many files include it. The text constants are
 * char arrays, so == between two of them compares addresses; make a std::string_view of one side
 * to compare the text. Many values name things that live outside the code, such as scenes, stored
 * entries and sounds, so a changed value has to be matched there too.
 */
#pragma once

#include "app/ui_constants.h"

/// The names, keys and ids that several parts of the game must agree on.
namespace strivix::Constants {

// Start-up and scenes.
inline constexpr bool SKIP_BOOT_SPLASH = true;
// AuthorizationTracking and ControllerManager::Logout both load the scene through this constant,
// so its text must be the scene's exact name.
inline constexpr char SCENE_BOOT[] = "Boot";
// BootSceneController loads this once the splash has closed, with LOAD_MENU_FROM_BOOT as the load
// argument.
inline constexpr char SCENE_MENU[] = "Menu";
inline constexpr char SCENE_GAME[] = "Game";
inline constexpr char SCENE_INTERACTIVE_TUTORIAL[] = "InteractiveTutorial";
inline constexpr char SCENE_INTERACTIVE_TUTORIAL_LOADING[] = "InteractiveTutorialLoading";
// The scene is loaded by the value, "ARScene"; ARSCENE_BUNDLE further down holds a different text,
// "ARPortal".
inline constexpr char SCENE_ZRK_EXPERIENCE[] = "ARScene";
inline constexpr char SCENE_BOT_GAME[] = "BotGame";
inline constexpr char SCENE_PVP_GAME[] = "PVPGame";
inline constexpr char SCENE_PVP_MENU[] = "PVPMenu";
// From here to LOAD_MENU_FROM_BOOT the values are load arguments, not scene names;
// BootSceneController passes the last of them beside SCENE_MENU. Compare them whole: "MenuReload"
// is also the start of "MenuReloadFromEvent" and the end of "PVPMenuReload", so a prefix or
// substring test would mix them up.
inline constexpr char LOAD_MENU_FROM_TUTORIAL_MATCH[] = "MenuFromTutorialMatch";
inline constexpr char RELOAD_MENU_FROM_GAME_SCENE[] = "MenuReload";
inline constexpr char RELOAD_PVPMENU_FROM_GAME_SCENE[] = "PVPMenuReload";
inline constexpr char RELOAD_MENU_FROM_GAME_SCENE_FROM_EVENT[] = "MenuReloadFromEvent";
inline constexpr char LOAD_MENU_FROM_BOOT[] = "MenuFromBoot";
// ControllerManager::FindViewResource looks for a scene object with exactly this name and then
// takes the ViewResource component from it, so the object needs both.
inline constexpr char UI_VIEW_RESOURCE_NAME[] = "ViewResource";
inline constexpr char BOOT_UI_PANEL_NAME[] = "BootUI/Panel";
inline constexpr float BOOT_SCENE_SPLASH_TIME = 3.0f;
inline constexpr int COUNTDOWN_OFFLINE = 3;
inline constexpr int COUNTDOWN_PVP = 5;

// Login and stored preferences.
inline constexpr char LOGIN_TYPE_GOOGLE[] = "1";
// The login types are digits held as text, so they are compared as strings and not as numbers.
// SHOW_LOGIN_SCREEN continues the same run with "4", so a further value has to avoid all four.
inline constexpr char LOGIN_TYPE_APPLE[] = "2";
inline constexpr char LOGIN_TYPE_EDITOR[] = "3";
inline constexpr char SHOW_LOGIN_SCREEN[] = "4";
// A preference is found again only under the text it was saved with. Changing one of these keys
// leaves the values already saved on players' devices unread, as if they had never been set.
inline constexpr char LOGIN_TYPE_KEY[] = "loginType";
inline constexpr char LOGIN_UI_GOOGLE_BUTTON[] = "MenuUI/Google";
inline constexpr char LOGIN_UI_APPLE_BUTTON[] = "MenuUI/Apple";
inline constexpr char GOOGLE_CLIENT_ID[] = "strivix-web-client";
inline constexpr char GOOGLE_CUSTOM_ID_KEY[] = "customId";
inline constexpr char APPLE_USER_EMAIL_KEY[] = "email";
inline constexpr char APPLE_USER_ID_KEY[] = "user_id";
inline constexpr char APPLE_ID_TOKEN_KEY[] = "identityToken";
inline constexpr char NOTIFICATIONS_ENABLED_KEY[] = "notifications_enabled";
inline constexpr char PLAYER_DATA_SAVE_KEY[] = "playerData";
inline constexpr char PREFS_ADS_USER_CONSENT[] = "pref_ads_user_consent";
inline constexpr char POLICY_ACCEPTED_VERSION_KEY[] = "acceptedPolicyVersion";
// A prefix and not a whole key: something must be appended to tell one panel's entry from
// another's, so that "A" gives "PopupPanel_A".
inline constexpr char POPUP_PANEL_SAVE_PREFIX[] = "PopupPanel_";
inline constexpr char ONE_DAY_TIMER[] = "onedaytimer";
inline constexpr char ONE_WEEK_TIMER[] = "oneweektimer";
inline constexpr char TOOL_CONTRACT_CONSUMPTION[] = "ContractConsumption";
inline constexpr char PlayerPrefs_FirstLaunch[] = "FirstLaunch";
inline constexpr char PlayerPrefs_PendingSendCMPAnalytics[] = "PendingSendCMPAnalytics";

// Backend user data and title data keys.
inline constexpr char PLAYFAB_USER_PERSONAL_DATA_KEY[] = "userPersonalData";
inline constexpr char PLAYFAB_USER_SUPPORT_DATA_KEY[] = "userSupportData";
inline constexpr char PLAYFAB_USER_LEVEL_DATA_KEY[] = "playerLevel";
inline constexpr char PLAYFAB_USER_PUBLIC_DATA_KEY[] = "userPublicData";
inline constexpr char PLAYFAB_USER_GAME_DATA_KEY[] = "userGameData";
inline constexpr char PLAYFAB_TITLE_GAME_DATA_KEY[] = "game_data";
// The suffix is part of the key: "levels_data_v2" and "levels_data_v3" would be two separate
// entries. Data in a new format can therefore go under a new suffix while a client that asks for
// the old key still gets the old data.
inline constexpr char PLAYFAB_TITLE_LEVELS_DATA_KEY[] = "levels_data_v2";
inline constexpr char PLAYFAB_TITLE_NOTIFICATION_MESSAGES[] = "notification_messages";
inline constexpr char COLOR_DATA[] = "color_data";
inline constexpr char LOCALIZATION_OFFLINE_FILE_NAME[] = "Offline Localisation data";
// The {0} marks the place of a value, so this is a pattern and not a key that can be looked up as
// it stands. With "en" filled in it becomes "Localization_en".
inline constexpr char LOCALIZATION_TITLE_DATA_KEY[] = "Localization_{0}";
inline constexpr char AVATAR_CUSTOMIZATION_DATA_KEY[] = "avatarCustomization_data_v3";
inline constexpr char MISSION_DATA_KEY[] = "mission_data_v1";
inline constexpr char STAR_PLAYER_DATA_KEY[] = "starPlayer_data_v3";
inline constexpr char REROLL_STAR_DATA_KEY[] = "reRollStar_data_v3";
inline constexpr char DYNAMIC_CURRENCY_DATA_KEY[] = "dynamic_currency_data";
inline constexpr char SPECIAL_EVENT[] = "special_event_data_v2";
inline constexpr char REWARD_DATA[] = "reward_data_v2";
inline constexpr char PVP_REWARD_DATA[] = "PVP_RewardData";
inline constexpr char GDPR[] = "GDPR";
inline constexpr char POPUP_PANEL_DATA[] = "popup_panel_data_v3";
inline constexpr char DYNAMIC_PARAMETER_DATA[] = "dynamic_parameter_data";
inline constexpr char NAMES_DATA[] = "Names_Data_v1";
inline constexpr char NARRATIVE_DATA_KEY[] = "narrative_data";
inline constexpr char TUTORIAL_DATA_KEY[] = "Tutorial";
inline constexpr char STORE_DATA_KEY[] = "store_data_v3";
inline constexpr char ZRK_EXPERIENCE_KEY[] = "ZRK_experience";
inline constexpr char LINKS_KEY[] = "links";
inline constexpr char LOCAL_NOTIFICATIONS_KEY[] = "Local_Notifications_Data_v1";
inline constexpr char PRE_REG_DATA_KEY[] = "pre_registration";
inline constexpr char DAILY_REWARDS_DATA_KEY[] = "dailyRewards_v1";
inline constexpr char WATCH_AND_GAIN_DATA_KEY[] = "watch_and_gain";
inline constexpr char VERSION_TITLE_DATA_KEY[] = "application_details";
inline constexpr char POLICY_TITLE_DATA_KEY[] = "policy_v2";
inline constexpr char MONETIZATION_TITLE_DATA_KEY[] = "monetization";
inline constexpr char MONETIZATION_EXTRATIME[] = "extraTime";
inline constexpr char MONETIZATION_DAILYPRIZES[] = "dailyPrize";
inline constexpr char MONETIZATION_TOKEN_EVENTENERGYREFILL[] = "refillEventEnergy";
inline constexpr char ADDRESABLE_REMOTE_ASSET_KEY[] = "RemoteAsset";
// Begins and ends with a slash: the host in front should have none at its end, and a file name can
// follow directly, as in "/thestrivix/Live/Images/a.png".
inline constexpr char REMOTE_IMAGES_PATH[] = "/thestrivix/Live/Images/";
inline constexpr char APPLICATION_GOOGLE_STORE_LINK[] = "https://strivix.example/store/android";
inline constexpr char APPLICATION_APPLE_STORE_LINK[] = "https://strivix.example/store/ios";
// A JSON array of seven strings, Game_Tip_00 to Game_Tip_06, which has to be parsed before use.
// The raw literal lets the quotes stand without backslashes; a new tip needs its comma and quotes
// inside the brackets, or the whole text stops being valid JSON.
inline constexpr char GAME_TIPS_JSON[] =
    R"(["Game_Tip_00","Game_Tip_01","Game_Tip_02","Game_Tip_03","Game_Tip_04","Game_Tip_05","Game_Tip_06"])";

// Online play.
inline constexpr int PVP_NET_VERSION = 102;
inline constexpr int PVP_PLAYERS_MAX_COUNT = 2;
inline constexpr char PVP_CLIENT_VERSION[] = "BETA-002";
inline constexpr char PVP_SEASON_DATA[] = "PVP_SeasonData";
inline constexpr char PVP_LEADERBOARD_RANK[] = "RANK";
inline constexpr char PVP_LEADERBOARD_DEFAULT_NAME[] = "Guest";
// Far below zero rather than 0 or -1, so that a rating of zero or slightly less isn't mistaken for
// this marker. Compare with it for equality; it is not a lower bound to clamp to.
inline constexpr int PVP_INVALID_MMR = -1234567;
inline constexpr int PVP_WATCHDOG_TIMEOUT = 10;
// "MMR", "MMP" and "MMB" differ only in their last letter, and a mistyped literal would still
// compile, so use the constants instead of writing the text out.
inline constexpr char PVP_LEADERBOARD[] = "MMR";
inline constexpr char PVP_MATCHMAKING_POINTS[] = "MMP";
inline constexpr char PVP_MATCHMAKING_POINTS_BOT[] = "MMB";
inline constexpr char PVP_BOT_THRESOLD_MATCH[] = "BTM";
inline constexpr char PVP_MATCH_TIME[] = "MTIME";
inline constexpr char PVP_SESSION_PING_AVERAGE[] = "PING_AVG";
inline constexpr char PVP_SESSION_PING_MAX[] = "PING_MAX";
inline constexpr char PVP_MATCHMAKING_TIME[] = "MATCHMAKING_TIME";
// The three codes start at 1, so an int that was merely zero-initialised matches none of them.
inline constexpr int PVP_MATCHCODE_WIN = 1;
inline constexpr int PVP_MATCHCODE_LOSS = 2;
inline constexpr int PVP_MATCHCODE_DRAW = 3;
// The three levels rise in steps of ten. A chain of "at least" tests has to begin with the
// highest: level 25 passes both 10 and 20, and only the order of the tests makes it epic rather
// than rare.
inline constexpr int BOT_PVP_LEVEL_RARE = 10;
inline constexpr int BOT_PVP_LEVEL_EPIC = 20;
inline constexpr int BOT_PVP_LEVEL_LEGENDARY = 30;
inline constexpr char PVP_USER_DATA[] = "pvp";
inline constexpr int PVP_THRESHOLD_LEAVE_GAME_IS_WIN = 10;
inline constexpr int PVP_TICKETS = 3;
inline constexpr int PVP_TICKETS_MAX = 5;

// Match, tags and narrative.
inline constexpr int STARTING_COIN = 175;
inline constexpr int RATE_US_LEVEL = 10;
// The event ids and the three YOU_..._STATE values below use one number range without overlap: 0,
// 1, 3, 4, 5 and 6 are events, 7, 8 and 10 are states. They aren't listed in numeric order, so
// check the whole group before adding a number.
inline constexpr int GAMEPLAY_EVENT_FIRST_HALF_ID = 0;
inline constexpr int GAMEPLAY_EVENT_SECOND_HALF_ID = 1;
inline constexpr int GAMEPLAY_EVENT_AIGOAL_SCORED_ID = 6;
inline constexpr int GAMEPLAY_EVENT_EXTRA_TIME_ID = 3;
inline constexpr int GAMEPLAY_EVENT_END_GAME_ID = 4;
inline constexpr int GAMEPLAY_EVENT_PLAYER_GOAL_SCORED_ID = 5;
inline constexpr int GAMEPLAY_YOU_WIN_STATE = 7;
inline constexpr int GAMEPLAY_YOU_LOSE_STATE = 8;
inline constexpr int GAMEPLAY_YOU_DRAW_STATE = 10;
// Equal to GAMEPLAY_EVENT_END_GAME_ID, which is also 4, so this value can't share a switch or a
// lookup table with the gameplay events.
inline constexpr int NARRATIVE_DASHBOARD = 4;
inline constexpr char GAMEPLAY_WIN_TEXT[] = "You Won!";
inline constexpr char GAMEPLAY_LOSE_TEXT[] = "You Lost!";
inline constexpr char POWERUP_GOALKEEPER_PREFAB[] = "Goalkeeper";
// Side walls and front walls have separate tags, so code that is to treat the whole left side
// alike must test for both "LeftWalls" and "LeftFrontWalls"; neither text contains the other.
inline constexpr char BOUNDARY_LEFT_WALL_TAG[] = "LeftWalls";
inline constexpr char BOUNDARY_RIGHT_WALL_TAG[] = "RightWalls";
inline constexpr char BOUNDARY_LEFT_FRONT_WALL_TAG[] = "LeftFrontWalls";
inline constexpr char BOUNDARY_RIGHT_FRONT_WALL_TAG[] = "RightFrontWalls";
inline constexpr char PLAYER_TAG[] = "Player";
inline constexpr char BALL_TAG[] = "Ball";
inline constexpr char IT_PLAYER_CHECKPOINT_TAG[] = "InteractiveTutorial/Checkpoint";
inline constexpr char IT_RIVAL_CHECKPOINT_TAG[] = "InteractiveTutorial/RivalCheckpoint";
inline constexpr char IT_PATH_CHECKPOINT_TAG[] = "InteractiveTutorial/PathCheckpoint";
// Compare this tag whole: it is also the beginning of "InteractiveTutorial/RivalCheckpoint", so a
// prefix test would accept the rival's checkpoints too.
inline constexpr char IT_RIVAL_TAG[] = "InteractiveTutorial/Rival";
inline constexpr char IT_ALLOWED_MOVEMENT_AREA_TAG[] = "InteractiveTutorial/AllowedMovementArea";
inline constexpr char ARSCENE_BUNDLE[] = "ARPortal";
inline constexpr char DAILY_MISSIONS[] = "Daily";
inline constexpr char WEEKLY_MISSIONS[] = "Weekly";

// Audio keys.
inline constexpr char AUDIO_BOOT_LOADING[] = "GameTheme";
inline constexpr char AUDIO_MENU[] = "Exploration";
inline constexpr char AUDIO_BUTTON_CLICK[] = "MenuClick";
inline constexpr char AUDIO_POPUP[] = "OpeningPin";
inline constexpr char AUDIO_SELECTING_ITEMS[] = "ItemEquipped";
inline constexpr char AUDIO_DASH_AUDIO[] = "PowerShot";
inline constexpr char AUDIO_KICK_SLOW[] = "Kick";
// The same key as AUDIO_DASH_AUDIO, so another sound registered as "PowerShot" is heard for both
// uses.
inline constexpr char AUDIO_POWERFUL_KICK[] = "PowerShot";
// One space and not an empty string: its length is 1, so a test for emptiness doesn't catch this
// key or the next one.
inline constexpr char AUDIO_STUN[] = " ";
inline constexpr char AUDIO_SPEEDUP[] = " ";
inline constexpr char AUDIO_BALL[] = "Hit";
inline constexpr char AUDIO_CROWD_CHEERS[] = "Crowd";
inline constexpr char AUDIO_GAMEPLAY_BACKGROUND[] = "Challenge";
inline constexpr char AUDIO_WIN[] = "UltimateSuccess";
// The spelling belongs to the key, so it must stay the same here and where the sound is
// registered.
inline constexpr char AUDIO_LOSE[] = "Dissapointment";
inline constexpr char AUDIO_SKILLCHARGED[] = "SkillCharged";

// Images and rarity icons.
inline constexpr char ALERT_HEADER_NETWORK_ERROR[] = "Network Error";
inline constexpr char ALERT_APPLE_SIGN_IN_ERROR[] = "Sign In Error";
inline constexpr char IMG_NETWORK_ERROR[] = "network_error";
inline constexpr char IMG_COINPACK[] = "coinpack1";
inline constexpr char IMG_TOKEN[] = "tokenpack1";
inline constexpr char ICON_RARITY_NORMAL[] = "Icon_Rarity_Normal";
inline constexpr char ICON_RARITY_RARE[] = "Icon_Rarity_Rare";
inline constexpr char ICON_RARITY_EPIC[] = "Icon_Rarity_Epic";
inline constexpr char ICON_RARITY_LEGENDARY[] = "Icon_Rarity_Legendary";

// Local notification ids.
inline constexpr int LOGIN_REMINDER_1 = 0;
// Ids must be unique across this whole group, since on Android a second notification with the same
// id replaces the first. The fixed ones take 0 to 3, 11 to 17 and 19 to 29.
inline constexpr int LOGIN_REMINDER_2 = 1;
inline constexpr int LOGIN_REMINDER_3 = 2;
inline constexpr int LOGIN_REMINDER_4 = 3;
inline constexpr int DAILY_REWARD_NOTIFICATION_ID = 11;
inline constexpr int DAILY_MISSION_ABOUT_TO_END = 12;
inline constexpr int NEW_DAILY_MISSION_AVAILABLE = 13;
inline constexpr int WEEKLY_MISSION_ABOUT_TO_END = 14;
inline constexpr int NEW_WEEKLY_MISSION_AVAILABLE = 15;
inline constexpr int FREE_LOOTBOX_AVAILABLE = 16;
inline constexpr int MONTHLY_REWARD_NOTIFICATION_ID = 17;
inline constexpr int SPECIAL_EVENTS_ENDWARNING_1 = 19;
inline constexpr int SPECIAL_EVENTS_ENDWARNING_2 = 20;
inline constexpr int SPECIAL_EVENT_LIFE_REGENRATE = 21;
inline constexpr int REROLL_AVAILABLE = 22;
// Lies above the fixed ids of this group, whose highest is 29, so an id made by adding zero or
// more to it can't meet one of them: 1000 + 5 gives 1005.
inline constexpr int SE_EVENT_NOTIFICATION_CONSTANT = 1000;
inline constexpr int PVP_ENERGY_RECOVER_NOTIFICATION = 23;
inline constexpr int PVP_SEASON_REMINDER_1 = 24;
inline constexpr int PVP_SEASON_REMINDER_2 = 25;
inline constexpr int PVP_SEASON_REMINDER_3 = 26;
inline constexpr int MISSION_PENDING_TO_COLLECT = 27;
inline constexpr int AVATAR_ITEMS_NOTIFICATION = 28;
inline constexpr int WATCH_AND_GAIN_AVAILABLE = 29;

// Rewarded-video placements and analytics labels.
inline constexpr char AD_EVENT_ENERGY[] = "AdEventEnergy";
inline constexpr char AD_LOOTBOX[] = "AdLootbox";
inline constexpr char AD_DOUBLE_REWARD[] = "AdDoubleReward";
inline constexpr char AD_REROLL[] = "AdReRoll";
inline constexpr char AD_CONTINUE[] = "AdContinue";
inline constexpr char AD_PVP_TICKET[] = "AdPvPTicket";
inline constexpr char AD_WATCH_AND_GAIN[] = "AdWatchAndGain";
// Labels don't always echo the constant's name: COINS has "Store_gold", GEMS has "Store_tokens"
// and CAREER_MODE has "Adventure". Search reports for the value; changing one splits its figures
// between the old label and the new.
inline constexpr char STORE_PANEL_LOOTBOX_ANALYTICS_LABEL[] = "Store_chests";
inline constexpr char STORE_PANEL_SE_LOOTBOX_ANALYTICS_LABEL[] = "Store_events";
inline constexpr char STORE_PANEL_COINS_ANALYTICS_LABEL[] = "Store_gold";
inline constexpr char STORE_PANEL_GEMS_ANALYTICS_LABEL[] = "Store_tokens";
inline constexpr char DASHBOARD_ANALYTICS_LABEL[] = "Dashboard";
inline constexpr char LOCKER_ROOM_ANALYTICS_LABEL[] = "Locker_Room";
inline constexpr char GAME_MODE_SELECTOR_ANALYTICS_LABEL[] = "Game_mode";
inline constexpr char CAREER_MODE_ANALYTICS_LABEL[] = "Adventure";
inline constexpr char PVP_MENU_ANALYTICS_LABEL[] = "PVP";
inline constexpr char EVENTS_LANDING_ANALYTICS_LABEL[] = "Events";

}  // namespace strivix::Constants
