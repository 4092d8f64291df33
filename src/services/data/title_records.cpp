/*
 * Converts the title texts into typed records. Keys lists what to request, and Parse then reads
 * the reply in a fixed order through Read or ReadIfPresent, each of which fills one field and
 * reports whether parsing may go on. ParseNotifications is one step of that chain and can also run
 * alone to refresh its record.
 */
#include "services/data/title_records.h"

#include "app/constants.h"
#include "app/records/calendars.h"
#include "app/records/color_data.h"
#include "app/records/dynamic_parameter_data.h"
#include "app/records/game_data.h"
#include "app/records/inbox.h"
#include "app/records/levels_data.h"
#include "app/records/missions.h"
#include "app/records/notification_data.h"
#include "app/records/popup_panel_data.h"
#include "app/records/pvp_season_data.h"
#include "app/records/reward_data.h"
#include "app/records/special_events.h"
#include "app/records/stars.h"
#include "economy/shop/shop_data.h"
#include "engine/core/log.h"
#include "menus/experience/zrk_experience_data.h"

namespace strivix {
namespace {

using namespace Constants;

constexpr char kAcceptedTimeFormatsKey[] = "acceptedTimeFormats";

/// Leaves `field` as it was, and logs why, unless the key holds a readable value.
template <class Field>
bool Read(const TitleTexts& texts, const std::string& key, Field& field) {
    // This reason stands when the key is not found. Otherwise FromJsonText is given the string to
    // report why the text is unreadable.
    std::string error = "it is missing";
    const auto text = texts.find(key);
    std::optional<Field> value = text == texts.end() ? std::nullopt : FromJsonText<Field>(text->second, &error);
    if (value) {
        // The field is assigned only after the whole text has been converted, so a bad text cannot
        // leave it half filled.
        field = std::move(*value);
    } else {
        LogError("The title data \"{}\" cannot be read: {}", key, error);
    }
    return value.has_value();
}

// For optional keys: an absent key succeeds without a log line and keeps the old value, while a
// key that is present but unreadable fails just as in Read.
template <class Field>
bool ReadIfPresent(const TitleTexts& texts, const std::string& key, Field& field) {
    return !texts.contains(key) || Read(texts, key, field);
}

}  // namespace

// This list and Parse must change together. A key that Parse reads with Read but that is not
// requested here would be missing from the reply and make the whole parse fail.
std::vector<std::string> TitleRecords::Keys() {
    return {PLAYFAB_TITLE_GAME_DATA_KEY,
            PLAYFAB_TITLE_LEVELS_DATA_KEY,
            PLAYFAB_TITLE_NOTIFICATION_MESSAGES,
            COLOR_DATA,
            MISSION_DATA_KEY,
            STORE_DATA_KEY,
            ZRK_EXPERIENCE_KEY,
            LOCAL_NOTIFICATIONS_KEY,
            DAILY_REWARDS_DATA_KEY,
            PRE_REG_DATA_KEY,
            STAR_PLAYER_DATA_KEY,
            REROLL_STAR_DATA_KEY,
            DYNAMIC_CURRENCY_DATA_KEY,
            SPECIAL_EVENT,
            REWARD_DATA,
            kAcceptedTimeFormatsKey,
            PVP_SEASON_DATA,
            GDPR,
            DYNAMIC_PARAMETER_DATA,
            NAMES_DATA,
            MONETIZATION_TITLE_DATA_KEY,
            POPUP_PANEL_DATA,
            POPUP_PANEL_DATA,
            WATCH_AND_GAIN_DATA_KEY};
}

// The && chain stops at the first failure and does not roll back. If COLOR_DATA is missing, for
// example, the level and notification records are already new, the colour list and everything
// after it keep their old values, and the result is false. The game data and the names are the two
// optional keys; the others must be present.
bool TitleRecords::Parse(const TitleTexts& texts) {
    // The tips come from a constant in the program, not from the reply, so they are set even when
    // the rest fails. value() throws if that constant is not valid JSON for a list of strings.
    gameTipsList = FromJsonText<std::vector<std::string>>(GAME_TIPS_JSON).value();
    // clang-format off
    return ReadIfPresent(texts, PLAYFAB_TITLE_GAME_DATA_KEY, gameData)
        && Read(texts, PLAYFAB_TITLE_LEVELS_DATA_KEY, levelsData)
        && ParseNotifications(texts)
        && Read(texts, COLOR_DATA, colorList)
        && Read(texts, MISSION_DATA_KEY, missionsDetails)
        && Read(texts, ZRK_EXPERIENCE_KEY, zRK_ExperienceData)
        && Read(texts, STORE_DATA_KEY, shopData)
        && Read(texts, LOCAL_NOTIFICATIONS_KEY, localNotificationsData)
        && Read(texts, DAILY_REWARDS_DATA_KEY, dailyRewardsData)
        && Read(texts, WATCH_AND_GAIN_DATA_KEY, watchAndGainRewardsData)
        && Read(texts, PRE_REG_DATA_KEY, preRegistrationData)
        && Read(texts, STAR_PLAYER_DATA_KEY, starsData)
        && Read(texts, REROLL_STAR_DATA_KEY, reRollStarData)
        && Read(texts, DYNAMIC_CURRENCY_DATA_KEY, dynamicCurrecnyData)
        && Read(texts, SPECIAL_EVENT, specialEvents)
        && Read(texts, REWARD_DATA, rewardData)
        && Read(texts, kAcceptedTimeFormatsKey, acceptedFormats)
        && Read(texts, PVP_SEASON_DATA, pvpSeasonData)
        && Read(texts, DYNAMIC_PARAMETER_DATA, dynamicParameterData)
        && Read(texts, GDPR, gdprList)
        && ReadIfPresent(texts, NAMES_DATA, namesData)
        && Read(texts, MONETIZATION_TITLE_DATA_KEY, monetizationData)
        && Read(texts, POPUP_PANEL_DATA, _popupPanelData);
    // clang-format on
}

// Needs just this one key in the map, so it serves both the full start-up reply and the small
// reply to GetLatestNotificationData.
bool TitleRecords::ParseNotifications(const TitleTexts& texts) {
    return Read(texts, PLAYFAB_TITLE_NOTIFICATION_MESSAGES, notificationData);
}

}  // namespace strivix
