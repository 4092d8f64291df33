/*
 * Tunes copies of the player and button records from three percentages. Two tables tie each
 * governed field to its impact and to a fixed limit, and Blend and Raise walk them, so most tuning
 * changes are a change of row. Apply makes the copies and chooses between the two methods.
 */
#include "players/stat_impacts.h"

#include "match/data/game_play_button_data.h"
#include "match/data/player_data.h"
#include "match_ui/game_play_ui_controller.h"

namespace strivix {

namespace {

template <class Record>
struct Stat {
    // Pointers to members let one loop read and write the same field in several records.
    float Record::* value;
    float StatImpacts::* impact;
    float limit;  ///< What an impact of 100 makes of it.
};

constexpr Stat<PlayerData> kCharacterStats[] = {
    {&PlayerData::dashRange, &StatImpacts::dash, 5},
    {&PlayerData::maximumAngleForCharacterToPerformSuccessfulDash, &StatImpacts::dash, 75},
    {&PlayerData::normalShootSpeed, &StatImpacts::shoot, 10},
    {&PlayerData::powerShootSpeed, &StatImpacts::shoot, 15},
    {&PlayerData::velocityWithBall, &StatImpacts::speed, 6},
    {&PlayerData::velocityWithoutBall, &StatImpacts::speed, 7},
    {&PlayerData::accelaration, &StatImpacts::speed, 10},
    {&PlayerData::deaccelaration, &StatImpacts::speed, 10},
    {&PlayerData::boostSpeedMultiplier, &StatImpacts::speed, 1.7f},
};

// A limit may lie below the current value, and then the impact lowers it: a duration of 1 with
// limit 0.2 and impact 50 becomes 0.6.
constexpr Stat<GamePlayButtonData> kButtonStats[] = {
    {&GamePlayButtonData::powerDashRechargeDuration, &StatImpacts::dash, 0.2f},
    {&GamePlayButtonData::powerShootDuration, &StatImpacts::shoot, 0.2f},
    {&GamePlayButtonData::boosterUtilizationSpeed, &StatImpacts::speed, 0.15f},
};

float Between(float from, float to, float percent) {
    return Lerp(from, to, percent / 100);
}

}  // namespace

void StatImpacts::Blend(PlayerData& data, const PlayerData& minData, const PlayerData& maxData) const {
    // The limit plays no part here, as both ends come from the records.
    for (const auto& [value, impact, limit] : kCharacterStats) {
        data.*value = Between(minData.*value, maxData.*value, this->*impact);
    }
    // Has no fixed limit and so no row in the table; Raise leaves it as it is.
    data.recoveryTimeAfterBoostComplete =
        Between(minData.recoveryTimeAfterBoostComplete, maxData.recoveryTimeAfterBoostComplete, speed);
}

void StatImpacts::Raise(PlayerData& data) const {
    // Starts from the value already there, so repeated calls add up: 4 with limit 10 and impact 50
    // becomes 7, then 8.5.
    for (const auto& [value, impact, limit] : kCharacterStats) data.*value = Between(data.*value, limit, this->*impact);
}

void StatImpacts::Raise(GamePlayButtonData& data) const {
    for (const auto& [value, impact, limit] : kButtonStats) data.*value = Between(data.*value, limit, this->*impact);
}

Shared<PlayerData> StatImpacts::Apply(const PlayerData& current, Ref<GamePlayUIController> screen,
                                      Shared<PlayerData> maxData, Shared<PlayerData> minData) const {
    // One end alone counts as none.
    const bool hasRange = minData && maxData;
    if (screen) {
        const auto buttons = New<GamePlayButtonData>();
        buttons->CopyDataFrom(*screen->gamePlayButtonData);
        if (!hasRange) Raise(*buttons);
        // The screen gets a new record, so other holders of the old one see no change. With a
        // range, the copied values stay unraised.
        screen->gamePlayButtonData = buttons;
    }
    const auto data = New<PlayerData>();
    // Must come before the tuning, because Raise takes its starting values from `data`.
    data->UpdateData(current);
    hasRange ? Blend(*data, *minData, *maxData) : Raise(*data);
    return data;
}

}  // namespace strivix
