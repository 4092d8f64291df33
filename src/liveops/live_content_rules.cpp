/*
 * Goes through the title data of the missions, the reminders, the daily calendars and the video
 * calendars, and gathers a line of text for each fault. CheckLiveOpsContent runs four checkers in
 * turn, and they append to one shared list. A fault does not end the run, so a single call reports
 * on all four parts. The content itself is not changed, and an empty list means that no rule was
 * broken.
 */
#include "liveops/live_content_rules.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "app/records/calendars.h"
#include "app/records/missions.h"
#include "app/records/notification_data.h"
#include "app/utilities/date_rules.h"

namespace strivix {
namespace {

using Problems = std::vector<std::string>;

/// The missions' draw takes one of each category, up to five.
constexpr size_t kCategoriesPerPeriod = 5;
// The upper end of the range that IsCounted accepts. An attribute with a higher value is refused
// until this is moved.
constexpr int kLastAttribute = static_cast<int>(MissionAttributes::LegendaryStarPurchase);

// The value is compared as a number because the data may hold one that the enum does not name. The
// three attributes singled out lie within the range but have nothing that counts them.
bool IsCounted(MissionAttributes attribute) {
    using enum MissionAttributes;
    const int value = static_cast<int>(attribute);
    return value >= 0 && value <= kLastAttribute && attribute != GetSilverChest && attribute != LevelCompletionCount &&
           attribute != AdventureModeLevelCount;
}

// Whatever is not daily is called weekly, which holds for the two types that CheckMissions passes.
std::string_view PeriodName(MissionType type) {
    return type == MissionType::Daily ? "daily" : "weekly";
}

void CheckMissions(const MissionsDetails& data, const LiveOpsContent& content, Problems& problems) {
    std::set<int> ids;
    std::map<MissionType, std::set<MissionCategory>> categories;
    for (const Shared<Mission>& mission : data.missions) {
        const int id = mission->missionId;
        const auto say = [&](std::string_view what) { problems.push_back(fmt::format("mission {}: {}", id, what)); };
        // The insertion fails for an id that was seen before. The checks go on, so the other
        // faults of that mission are reported as well.
        if (!ids.insert(id).second) say("its id is taken");
        if (!IsCounted(mission->missionAttributeType)) {
            say(fmt::format("nothing counts attribute {}", static_cast<int>(mission->missionAttributeType)));
            // Such a mission cannot make progress, so its other fields are not looked at and it
            // does not count towards its category. One wrong attribute can thus also bring the
            // line about too few categories.
            continue;
        }
        if (mission->targetCount <= 0) say("its target is not above 0");
        const Reward& reward = *mission->reward;
        // The rule of one amount concerns coins and tokens; other rewards may have a range.
        const bool isCurrency = reward.rewardType == RewardType::Coins || reward.rewardType == RewardType::Tokens;
        if (isCurrency && reward.rewardMinValue != reward.rewardMaxValue) say("its row shows one amount, not a range");
        // Without a lookup function the texts are not checked. For mission 12 the key is
        // "mission.id12".
        if (content.hasText && !content.hasText(fmt::format("mission.id{}", id))) say("it has no text");
        // Hidden missions do not help to fill the draw. Being a set, it counts three missions of
        // one category once.
        if (!mission->isHidden) categories[mission->missionType].insert(mission->missionCategory);
    }
    // The two periods are judged apart. A period without missions gets an empty set from the map
    // and is reported with 0 categories, so empty data fails here too.
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly}) {
        if (categories[type].size() < kCategoriesPerPeriod) {
            problems.push_back(fmt::format("{} missions: {} categories, fewer than the {} that are drawn",
                                           PeriodName(type), categories[type].size(), kCategoriesPerPeriod));
        }
        const auto isOfType = [type](const auto& bundle) { return bundle->missionType == type; };
        if (std::ranges::none_of(data.bundle, isOfType)) {
            problems.push_back(fmt::format("{} missions: no bonus bundle", PeriodName(type)));
        }
    }
    // The call is made for its exception alone. Catching it turns a bad weekday into one more
    // line, and the remaining checkers still run.
    try {
        GeneralUtilities::GetDayOfWeek(data.weeklyMissionEndDay);
    } catch (const std::invalid_argument&) {
        // Every time check would then find the week's end date wrong.
        problems.push_back(fmt::format("missions: \"{}\" is no weekday", data.weeklyMissionEndDay));
    }
}

void CheckReminders(const std::vector<Shared<PlayfabNotificationData>>& reminders, Problems& problems) {
    // The delay of each that comes some hours after something, and which come at a time of day.
    const std::map<int, int> hours{{0, 2},   {1, 24},  {2, 72},  {3, 168}, {19, 24},
                                   {20, 48}, {24, 24}, {25, 48}, {26, 72}};
    const std::set<int> atTimeOfDay{11, 12, 13, 27, 28};
    // The reminders that must be there: these eight and the eleven from 19 to 29. An empty list
    // therefore gives 19 lines.
    std::set<int> needed{0, 1, 2, 3, 11, 12, 13, 16};
    for (int id = 19; id <= 29; ++id) needed.insert(id);

    for (const Shared<PlayfabNotificationData>& reminder : reminders) {
        const int id = reminder->NotificationId;
        const auto say = [&](std::string_view what) { problems.push_back(fmt::format("reminder {}: {}", id, what)); };
        // Found ids are struck off, and what remains at the end is missing. An id that is not in
        // the set is no fault, and its priority is checked like the others.
        needed.erase(id);
        const int priority = static_cast<int>(reminder->Priority);
        if (priority < 0 || priority > 2) say(fmt::format("priority {} is never shown", priority));
        // Ids outside the table may have any delay. Reminder 2 with 48 hours gives "comes after 48
        // hours, not 72".
        if (const auto delay = hours.find(id); delay != hours.end() && reminder->Hours != delay->second) {
            say(fmt::format("comes after {} hours, not {}", reminder->Hours, delay->second));
        }
        // The seconds are part of the pattern: "07:30:00" reads, "07:30" does not.
        if (atTimeOfDay.contains(id) && !engine::DateTime::ParseExact(reminder->UTCTime, "HH:mm:ss")) {
            say(fmt::format("\"{}\" is no time of day", reminder->UTCTime));
        }
    }
    for (const int id : needed) problems.push_back(fmt::format("reminder {}: missing", id));
}

// Gives no value for a text that does not follow the day-first pattern, so callers have to test
// the result before they use it.
std::optional<engine::DateTime> ReadDate(std::string_view text) {
    return engine::DateTime::ParseExact(text, kDayFirstPattern);
}

void CheckDailyRewards(const DailyRewardsData& data, Problems& problems) {
    if (data.rewardRenewTime.empty()) problems.push_back("daily rewards: no rewardRenewTime turns them off");
    std::set<int> ids;
    // The dates of the calendars before, against which the next is compared. Both are empty for
    // the first calendar, which so has no gap or order to break.
    std::optional<engine::DateTime> lastStart, lastEnd;
    for (const Shared<Calender>& calendar : data.calender) {
        const auto say = [&](std::string_view what) {
            problems.push_back(fmt::format("daily calendar {}: {}", calendar->calenderId, what));
        };
        if (!ids.insert(calendar->calenderId).second) say("its id is taken");
        const auto start = ReadDate(calendar->startDate), end = ReadDate(calendar->endDate);
        // An end equal to the start is a fault as well, since such a period has no length.
        if (!start || !end || *end <= *start) say("its dates do not read as a period");
        // One calendar ends in the second before the next begins.
        if (start && lastEnd && *start > lastEnd->AddSeconds(1)) say("a gap before it");
        // Starts may be equal, and an overlap passes as long as the starts do not go backwards.
        if (start && lastStart && *start < *lastStart) say("it is out of date order");
        // A date that does not read leaves the older one in place, so the next calendar is still
        // compared with the last date that did.
        if (start) lastStart = start;
        if (end) lastEnd = end;

        const size_t days = calendar->multipleRewards.size();
        if (days != 14 && days != 21 && days != 28) say(fmt::format("{} days, not 14, 21 or 28", days));
        for (size_t day = 0; day < days; ++day) {
            const RewardList& rewards = calendar->multipleRewards[day]->rewards;
            if (rewards.empty()) say(fmt::format("day {} pays nothing", day + 1));
            const auto isChest = [](const auto& reward) { return reward->rewardType == RewardType::Lootbox; };
            // A day pays chests alone or no chest at all. Two chests pass, while a chest with
            // coins does not. An empty day is not reported a second time here.
            if (std::ranges::any_of(rewards, isChest) && !std::ranges::all_of(rewards, isChest)) {
                say(fmt::format("day {} mixes a chest with other rewards", day + 1));
            }
            for (const Shared<Reward>& reward : rewards) {
                // For a chest, `collectableID` says which one it is. Other rewards may hold any
                // number there.
                if (isChest(reward) && (reward->collectableID < 1 || reward->collectableID > 3)) {
                    say(fmt::format("day {} names chest {}, not 1 to 3", day + 1, reward->collectableID));
                }
            }
        }
    }
}

// The dates just have to read here; their order and the gaps between them are not checked, unlike
// those of the daily calendars.
void CheckVideoLadder(const WatchAndGainRewardsData& data, Problems& problems) {
    if (data.rewardRenewSeconds <= 0) problems.push_back("videos: a period of no length");
    for (const Shared<Calender>& calendar : data.calender) {
        if (!ReadDate(calendar->startDate) || !ReadDate(calendar->endDate)) {
            problems.push_back(fmt::format("video calendar {}: its dates do not read", calendar->calenderId));
        }
    }
}

}  // namespace

std::vector<std::string> CheckLiveOpsContent(const LiveOpsContent& content) {
    Problems problems;
    // The missions' checker gets the whole content as well because it needs the text lookup. The
    // record passed is a temporary that lasts until the call returns, so a checker must not keep a
    // reference to it.
    CheckMissions(content.missions ? *content.missions : MissionsDetails(), content, problems);
    CheckReminders(content.reminders, problems);
    CheckDailyRewards(content.dailyRewards ? *content.dailyRewards : DailyRewardsData(), problems);
    CheckVideoLadder(content.videoLadder ? *content.videoLadder : WatchAndGainRewardsData(), problems);
    return problems;
}

}  // namespace strivix
