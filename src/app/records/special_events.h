#pragma once

#include "app/common.h"

namespace strivix {

/// One side of an event's matches.
struct TeamData {
    std::string shortName;  ///< The name of a `Team`.
    std::string name;
    std::vector<int> skins;  ///< Head, upper body, lower body and shoes that dress the player as this side.
    ENGINE_RECORD(shortName, name, skins)
};

/// One stage. The ids name reward tables.
struct EventLevelInfo {
    std::vector<std::string> leveldesc;  ///< Text keys.
    std::string rewardID;
    std::string replay_rewardID;
    ENGINE_RECORD(leveldesc, rewardID, replay_rewardID)
};

struct EventDifficulty {
    std::string difficulty_text;
    std::string levelID;  ///< Key of the level asset.
    std::vector<EventLevelInfo> levelInfo;
    ENGINE_RECORD(difficulty_text, levelID, levelInfo)
};

/// One event: an element of the title data "special_event_data_v2". All times are UTC.
struct SpecialEvents {
    std::string unique_id;
    int notification_id = 0;  ///< The base of its reminders' ids.
    int sortOrder = 0;
    std::string event_name;
    std::string event_desc;
    std::string event_banner_Id;
    std::string visibleTime;  ///< Empty lists it at once.
    std::string startTime;
    std::string endTime;
    std::string startTimeJornada;  ///< The match day, on which stage rewards are doubled.
    std::string endTimeJornada;
    int maxTicket = 0;
    int ticket_regen_time = 0;  ///< Minutes for each ticket.
    int ad_cooldown_time = 0;
    std::vector<EventDifficulty> difficulty;
    std::vector<std::string> SegmentsIDs;  ///< Who sees it.
    int dynamicCurrencyId = 0;
    bool showLinkInUI = false;
    std::string sponsorLink;
    std::string sponsorHeader;
    std::string sponsorDesc;
    std::vector<std::string> backgroundMatchScreen;  ///< The stages take these images in turn.
    TeamData team1;
    TeamData team2;
    std::vector<std::string> fieldBanner;  ///< Used only when there are exactly two.
    std::string rewardForFinished;         ///< A reward table's id.
    bool isFixedInCarousel = false;
    bool isMatchPerDayMode = false;
    std::string event_banner_detail_id;
    ENGINE_RECORD(unique_id, notification_id, sortOrder, event_name, event_desc, event_banner_Id, visibleTime,
                  startTime, endTime, startTimeJornada, endTimeJornada, maxTicket, ticket_regen_time, ad_cooldown_time,
                  difficulty, SegmentsIDs, dynamicCurrencyId, showLinkInUI, sponsorLink, sponsorHeader, sponsorDesc,
                  backgroundMatchScreen, team1, team2, fieldBanner, rewardForFinished, isFixedInCarousel,
                  isMatchPerDayMode, event_banner_detail_id)
};

/// An event currency.
struct DynamicCurrencyData {
    int id = 0;
    std::string currencyImageKey;
    std::string currencyName;
    std::string currencyWarningImageKey;  ///< Shown when the player has too little.
    ENGINE_RECORD(id, currencyImageKey, currencyName, currencyWarningImageKey)

    int ID() const { return id; }
    void ID(int value) { id = value; }
    const std::string& CurrencyImgKey() const { return currencyImageKey; }
    void CurrencyImgKey(std::string value) { currencyImageKey = std::move(value); }
    const std::string& CurrencyName() const { return currencyName; }
    void CurrencyName(std::string value) { currencyName = std::move(value); }
    const std::string& CurrencyWarningImgKey() const { return currencyWarningImageKey; }
    void CurrencyWarningImgKey(std::string value) { currencyWarningImageKey = std::move(value); }
};

/// Title data "dynamic_currency_data".
struct DynamicCurrencyDataHolder {
    std::vector<Shared<DynamicCurrencyData>> dynamicCurrencyData;
    ENGINE_RECORD(dynamicCurrencyData)

    const std::vector<Shared<DynamicCurrencyData>>& DynamicCurrecnyData() const { return dynamicCurrencyData; }
};

}  // namespace strivix
