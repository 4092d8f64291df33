/*
 * Reads and repairs the day-first time texts of the daily calendar's record, rewriting the fields
 * in place.
 */
#include "app/records/player_records.h"

#include "app/utilities/date_rules.h"

namespace strivix {

DateTime PlayerDailyRewardsData::getLastConsumedTime() const {
    return DateTime::ParseExact(lastDailyRewardConsumed, kDayFirstPattern).value_or(DateTime::MinValue());
}

void PlayerDailyRewardsData::RepairDates() {
    for (std::string* text : {&lastDailyRewardConsumed, &startDate}) {
        if (GeneralUtilities::requireFixingDateTime(*text)) *text = GeneralUtilities::FixDateTime(*text);
    }
    const auto start = DateTime::Parse(startDate, Culture::Danish());
    const auto lastClaim = DateTime::Parse(lastDailyRewardConsumed, Culture::Danish());
    // A start of 05-03-2024 with a last claim of 02-03-2024 becomes 02-03-2024. If either text
    // does not parse, the start stays.
    if (start && lastClaim && *start > *lastClaim) startDate = lastDailyRewardConsumed;
}

}  // namespace strivix
