/*
 * Checks the shipped missions, reminders, daily calendars and video rewards against the live
 * content rules, first as they are and then with one edit per case. Shipped() reads a record,
 * Parts gathers four of them for CheckLiveOpsContent(), and the test looks for the expected
 * message in the list that comes back. The cases edit real content, so they depend on it having,
 * for example, a second mission and a reminder 11.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/constants.h"
#include "app/records/calendars.h"
#include "app/records/missions.h"
#include "app/records/notification_data.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/json/record.h"
#include "engine/scene/content.h"
#include "liveops/live_content_rules.h"
#include "server/title_data.h"

namespace strivix {
namespace {

template <class Record>
Record Shipped(std::string_view key) {
    // value() throws when there is no such key or the text does not parse, so unreadable content
    // fails the test at once.
    const server::TitleData titleData(engine::Content::ShareFolder() + "/content");
    return FromJsonText<Record>(titleData.Get(key, DateTime::UtcNow().ToUnixSeconds()).value()).value();
}

// The initialisers load everything anew for each Parts, so an edit made in one case is gone in the
// next. A copied Parts would share its missions and reminders, which sit behind pointers.
struct Parts {
    MissionsDetails missions = Shipped<MissionsDetails>(Constants::MISSION_DATA_KEY);
    std::vector<Shared<PlayfabNotificationData>> reminders =
        Shipped<std::vector<Shared<PlayfabNotificationData>>>(Constants::LOCAL_NOTIFICATIONS_KEY);
    DailyRewardsData daily = Shipped<DailyRewardsData>(Constants::DAILY_REWARDS_DATA_KEY);
    WatchAndGainRewardsData videos = Shipped<WatchAndGainRewardsData>(Constants::WATCH_AND_GAIN_DATA_KEY);

    // The text lookup knows every key but mission.id9999, so a mission renumbered to 9999 is the
    // one without a text.
    std::vector<std::string> Check() const {
        return CheckLiveOpsContent({New<MissionsDetails>(missions), reminders, New<DailyRewardsData>(daily),
                                    New<WatchAndGainRewardsData>(videos),
                                    [](std::string_view key) { return key != "mission.id9999"; }});
    }
    Mission& FirstMission() { return *missions.missions.front(); }
    Calender& FirstCalendar() { return *daily.calender.front(); }
    // The id has to be among the loaded reminders, because the search result is used directly.
    PlayfabNotificationData& Reminder(int id) {
        return **std::ranges::find(reminders, id, [](const auto& reminder) { return reminder->NotificationId; });
    }
};

TEST(LiveContentTest, TheShippedContentIsSoundAndEachBrokenRuleIsNamed) {
    EXPECT_EQ(Parts().Check(), std::vector<std::string>());

    const std::vector<std::pair<std::string, std::function<void(Parts&)>>> cases{
        {"its id is taken", [](Parts& p) { p.missions.missions[1]->missionId = p.FirstMission().missionId; }},
        {"nothing counts attribute 16",
         [](Parts& p) { p.FirstMission().missionAttributeType = MissionAttributes::LevelCompletionCount; }},
        {"target is not above 0", [](Parts& p) { p.FirstMission().targetCount = 0; }},
        {"one amount, not a range",
         [](Parts& p) { p.FirstMission().reward = New<Reward>(RewardType::Coins, 10, 20, Rarity::Normal); }},
        {"it has no text", [](Parts& p) { p.FirstMission().missionId = 9999; }},
        {"fewer than the 5 that are drawn",
         [](Parts& p) {
             // One category takes all the missions, so another has too few left for a draw of 5.
             for (auto& mission : p.missions.missions) mission->missionCategory = MissionCategory::Shop;
         }},
        {"weekly missions: no bonus bundle",
         [](Parts& p) {
             std::erase_if(p.missions.bundle, [](const auto& b) { return b->missionType == MissionType::Weekly; });
         }},
        {"\"Funday\" is no weekday", [](Parts& p) { p.missions.weeklyMissionEndDay = "Funday"; }},
        {"reminder 21: missing",
         [](Parts& p) { std::erase_if(p.reminders, [](const auto& r) { return r->NotificationId == 21; }); }},
        {"priority 3 is never shown", [](Parts& p) { p.Reminder(3).Priority = NotificationPriority(3); }},
        {"comes after 12 hours, not 24", [](Parts& p) { p.Reminder(1).Hours = 12; }},
        {"\"soon\" is no time of day", [](Parts& p) { p.Reminder(11).UTCTime = "soon"; }},
        {"no rewardRenewTime", [](Parts& p) { p.daily.rewardRenewTime = ""; }},
        {"7 days, not 14, 21 or 28", [](Parts& p) { p.FirstCalendar().multipleRewards.resize(7); }},
        {"mixes a chest",
         [](Parts& p) {
             auto& rewards = p.FirstCalendar().multipleRewards[0]->rewards;
             rewards.push_back(New<Reward>(RewardType::Lootbox, 1, 1, Rarity::Normal));
             rewards.back()->collectableID = 1;
         }},
        {"a gap before it", [](Parts& p) { p.daily.calender.erase(p.daily.calender.begin() + 1); }},
        {"videos: a period of no length", [](Parts& p) { p.videos.rewardRenewSeconds = 0; }},
    };
    for (const auto& [fault, breakIt] : cases) {
        SCOPED_TRACE(fault);
        Parts parts;
        breakIt(parts);
        const std::vector<std::string> problems = parts.Check();
        // One matching line is enough here, not an exact count, because a single edit to real
        // content can break several rules at once.
        EXPECT_TRUE(std::ranges::any_of(problems, [&](const auto& line) { return Contains(line, fault); }))
            << Join(problems, "\n");
    }
}

}  // namespace
}  // namespace strivix
