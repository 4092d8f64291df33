#include "liveops/events/event_controller.h"

#include <map>
#include <set>

#include "app/records/reward_data.h"
#include "app/records/special_events.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "engine/scene/content.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads.h"
#include "liveops/events/ui_event_banner.h"
#include "liveops/events/ui_event_button.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/events/ui_stage_view.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "menus/menus_test.h"
#include "services/analytics/analytics_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr char kOpen[] = R"("startTime": "2026-03-01 00:00:00", "endTime": "2026-03-20 00:00:00")";

/// An event listed for everyone, with a level asset of `stages` one-against-one stages under each key given.
std::string Event(std::string_view id, std::string_view extra = "", int stages = 3, std::string_view window = kOpen,
                  std::string_view replay = "replay") {
    std::string levelInfo;
    for (int i = 0; i < stages; ++i) {
        levelInfo += fmt::format(R"({}{{"rewardID": "stage", "replay_rewardID": "{}"}})", i ? ", " : "", replay);
    }
    return fmt::format(
        R"({{"unique_id": "{0}", "event_name": "{0}", "notification_id": 10, "SegmentsIDs": ["all_players"],
        "maxTicket": 5, "ticket_regen_time": 30, "difficulty": [{{"difficulty_text": "easy", "levelID": "{0}_levels",
        "levelInfo": [{1}]}}], {2}{3}}})",
        id, levelInfo, extra.empty() ? "" : std::string(extra) + ", ", window);
}

void AddLevels(std::string_view key, int stages, std::string_view type = "ONE_VS_ONE") {
    std::string levels;
    for (int i = 1; i <= stages; ++i) {
        levels += fmt::format(R"({}{{"levelNo": {}, "sceneName": "FarWest", "levelType": "{}",
            "mainAI": {{"id": -1, "teamId": 4}}}})",
                              i > 1 ? ", " : "", i, type);
    }
    Content::AddFile(fmt::format("data/{}.json", key), fmt::format(R"({{"levels": [{}]}})", levels));
}

class EventsTest : public MenusTest {
protected:
    void StartWith(const std::string& events, std::string_view save = "{}") {
        OverrideTitleData("special_event_data_v2", "[" + events + "]");
        OverrideTitleData("reward_data_v2", R"([{"unique_id": "stage", "CollectableRewards": [{"RewardConfig":
            [{"RewardType": 0, "Probality": 100, "RewardMinValue": 10, "RewardMaxValue": 20}]}], "lootInfo": {"coin": 100,
            "lootIteminfo": [{}, {}, {}, {}, {}]}}, {"unique_id": "finish", "CollectableRewards": [{"RewardConfig":
            [{"RewardType": 1, "Probality": 100, "RewardMinValue": 7, "RewardMaxValue": 7}]}], "lootInfo": {"token": 100,
            "lootIteminfo": [{}, {}, {}, {}, {}]}}])");
        StartAtMenu(save);
    }

    void OpenEvents() {
        GameController::teamSelected = 0;
        Hub().getEventsController()->OpenEventPanel({});
        Drive("wait 1");
    }

    static Ref<UiEventView> View() { return Hub().getEventsController()->eventView(); }
    static Ref<UiStageView> Stage() { return View()->StagePanel(); }
    static Ref<UIEventBanner> Banner(int index) { return View()->getEventsBanner().at(index); }
    static std::string TextOf(std::string_view path) { return Scenes::FindObject(path)->Get<Label>()->Text(); }
    static Shared<SpecialEventsPlayerDifficultyDetails> Progress(const std::string& key, int difficulty = 0) {
        return Save().GetSpecialEventsPlayerDifficultyDetails(key, difficulty);
    }
    /// Keeps the analytics events queued, so that a test can read them.
    static void HoldAnalytics() { Hub().getAnalyticsController().As<AnalyticsController>()->IsAnalyticsReady = false; }
    static std::map<std::string, std::string> LastEvent(std::string_view name) {
        std::map<std::string, std::string> values;
        for (const auto& event : Hub().getAnalyticsController().As<AnalyticsController>()->PendingEvents()) {
            if (event.eventName != name) continue;
            values.clear();
            for (const auto& parameter : event.eventParams) values[parameter.name] = parameter.value.value_or("");
        }
        return values;
    }
    static std::string MinutesAgo(double minutes) {
        return GeneralUtilities::GetDateTimeString(ServerTime::GetCurrentTimeUTC().AddMinutes(-minutes));
    }
};

// ---- Reminders

TEST_F(EventsTest, RemindsWhenTheSlowestRecordIsFullAgainAndOfTwoSidesOnlyTheBusierOne) {
    StartWith(Event("cup"));
    const DateTime now = ServerTime::GetCurrentTimeUTC();
    struct Case {
        std::string key;
        int difficulty, spent;
        double minutesAgo;
    };
    // Full again in 50 minutes, in 60, and (on the busier side) in 100; the quieter side would take longer.
    for (const auto& [key, difficulty, spent, minutesAgo] :
         {Case{"cup", 0, 3, 40}, Case{"cup", 2, 2, 0}, Case{"cup1", 0, 4, 20}, Case{"cup2", 0, 3, -200}}) {
        Progress(key, difficulty)->ticketConsumed = spent;
        Progress(key, difficulty)->lastConsumedTime = MinutesAgo(minutesAgo);
    }
    Drive("focus off");
    const auto& scheduled = Outside().notifications.Scheduled();
    ASSERT_TRUE(scheduled.contains(10 + EventController::kTicketsFullOffset));
    const DateTime due = scheduled.at(10 + EventController::kTicketsFullOffset).fireTime;
    EXPECT_NEAR((due - now).TotalMinutes(), 100, 1);
}

TEST_F(EventsTest, NoReminderWhileTheTicketsAreFull) {
    StartWith(Event("cup"));
    Progress("cup")->ticketConsumed = 2;
    Progress("cup")->lastConsumedTime = MinutesAgo(61);
    Drive("focus off");
    EXPECT_FALSE(Outside().notifications.Scheduled().contains(10 + EventController::kTicketsFullOffset));
}

// ---- The list and the banners

TEST_F(EventsTest, TheBackButtonFollowsTheCallerOnceAndThenLeadsToTheMainMenu) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    int backs = 0;
    Hub().getEventsController()->OpenEventPanel({kNoOwner, [&] { ++backs; }});
    Drive("wait 1\ntap Banner0/Enter\nwait 1");
    EXPECT_TRUE(Stage()->Self()->IsActive());
    Drive("tap Bar/Back\nwait 1");
    EXPECT_FALSE(Stage()->Self()->IsActive());
    Drive("tap Bar/Back\nwait 1");
    EXPECT_EQ(backs, 1);
    OpenEvents();
    Drive("tap Bar/Back\nuntil Dashboard\nwait 1");
    EXPECT_EQ(backs, 1);
}

TEST_F(EventsTest, WithoutEventsItSaysSoAndLeaves) {
    StartWith(Event("over", "", 3, R"("startTime": "2026-01-01 00:00:00", "endTime": "2026-03-04 12:00:05")"));
    OpenEvents();
    ExpectText("no.event.available.header");
}

TEST_F(EventsTest, TheCountdownReadsDaysByTheHourOfDay) {
    const DateTime ten = *DateTime::TryCreate(2026, 3, 4, 10);
    EXPECT_EQ(UIEventBanner::GetRemainingDays(TimeSpan::FromHours(70), ten.AddHours(70), ten), 3);
    const DateTime seven = *DateTime::TryCreate(2026, 3, 4, 7);
    EXPECT_EQ(UIEventBanner::GetRemainingDays(TimeSpan::FromHours(73), seven.AddHours(73), seven), 3);
    const UIEventBanner::DayText words{.one = "day left", .many = "days left"};
    EXPECT_EQ(UIEventBanner::CountdownText(TimeSpan(5, 4, 3), ten, ten, words), "05:04:03");
    EXPECT_EQ(UIEventBanner::CountdownText(TimeSpan(1, 2, 0, 0), ten.AddHours(26), ten, words), "1 day left");
    EXPECT_EQ(UIEventBanner::CountdownText(TimeSpan(1, 20, 0, 0), ten.AddHours(44), ten, words), "2 days left");
}

TEST_F(EventsTest, AnEventThatEndsClosesOnlyItsOwnStageView) {
    const std::string ending =
        Event("ending", "", 3, R"("startTime": "2026-03-01 00:00:00", "endTime": "2026-03-04 12:00:20")");
    StartWith(Event("running") + "," + ending);
    AddLevels("running_levels", 3);
    AddLevels("ending_levels", 3);
    OpenEvents();
    ASSERT_EQ(View()->getEventsBanner().size(), 2u);
    Drive("tap Banner0/Enter\nwait 30");
    Drive("expect screen /labels lacks \"" + Translate("event.over.header") + "\"");
    EXPECT_TRUE(Stage()->IsShowing("running"));
}

TEST_F(EventsTest, ReturningToAnEventThatLostTheDifficultyLastEnteredOpensItsFirst) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    Hub().getEventsController()->currentEventID = "cup";
    Hub().getEventsController()->currentDifficulty = 2;  // The title data has only one difficulty now.
    OpenEvents();
    EXPECT_TRUE(Stage()->IsShowing("cup"));
}

// ---- The stage view and its tickets

TEST_F(EventsTest, TicketsComeBackOneAPeriodAndTheRestCountDown) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1");
    struct Case {
        double minutesAgo;
        std::string count, timer;
    };
    for (const auto& [minutesAgo, count, timer] :
         {Case{70, "4/5", "00:20:00"}, Case{29.99, "2/5", "00:00:01"}, Case{90, "5/5", ""}}) {
        Progress("cup")->ticketConsumed = 3;
        Progress("cup")->lastConsumedTime = MinutesAgo(minutesAgo);
        Stage()->UpdateTicketData();
        EXPECT_EQ(TextOf("Tickets/Count"), count) << minutesAgo;
        EXPECT_EQ(TextOf("Tickets/NextTime"), timer) << minutesAgo;
        EXPECT_EQ(Scenes::FindObject("Stage/Tickets/Refills", Search::All)->IsActive(), !timer.empty());
    }
    EXPECT_EQ(TextOf("Tickets/Next"), Translate("ticket.full"));
}

TEST_F(EventsTest, AVideoGivesOneTicketAndAFullPeriodButOneClosedEarlyGivesNothingLater) {
    StartWith(Event("cup"));
    HoldAnalytics();
    AddLevels("cup_levels", 3);
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1");
    Progress("cup")->ticketConsumed = 2;
    Progress("cup")->lastConsumedTime = MinutesAgo(12);
    Stage()->UpdateTicketData();

    Drive("steer {\"ads\":\"CloseEarly\"}\ntap Refills/Video\nwait 2");
    Ads::OnAdResult.Raise(true);  // Another feature's video.
    EXPECT_EQ(Progress("cup")->ticketConsumed, 2);

    Drive("steer {\"ads\":\"FinishAtOnce\"}\ntap Refills/Video\nwait 2");
    EXPECT_EQ(Progress("cup")->ticketConsumed, 1);
    EXPECT_EQ(TextOf("Tickets/Count"), "4/5");
    EXPECT_GT(TextOf("Tickets/NextTime"), "00:29:00");
    const std::map<std::string, std::string> expected{
        {"eventID", "cup"}, {"eventStep", "1"}, {"method", "ad"}, {"Difficulty", "0"}, {"tickets_current", "4"}};
    auto logged = LastEvent("EventTicketAccelerated");
    for (const auto& [name, value] : expected) EXPECT_EQ(logged[name], value) << name;
}

TEST_F(EventsTest, TokensRefillEveryTicketAtAPriceThatFallsWithTime) {
    StartWith(Event("cup"), R"({"gameData": {"totalGameTokens": 10}})");
    HoldAnalytics();
    AddLevels("cup_levels", 3);
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1");
    Progress("cup")->ticketConsumed = 5;
    Progress("cup")->lastConsumedTime = MinutesAgo(0);
    Stage()->UpdateTicketData();
    Drive("wait 1.5");
    EXPECT_EQ(Stage()->CurrentRefillPrice(), 10);
    Progress("cup")->lastConsumedTime = MinutesAgo(120);  // One ticket is missing and nearly back.
    Stage()->UpdateTicketData();
    Drive("wait 1.5");
    EXPECT_EQ(Stage()->CurrentRefillPrice(), 2);

    Progress("cup")->ticketConsumed = 5;
    Progress("cup")->lastConsumedTime = MinutesAgo(0);
    Stage()->UpdateTicketData();
    Drive("wait 1.5");
    Save().totalGameTokens = 9;  // Short of the price: nothing changes.
    Stage()->BuyTicketWithTokens();
    EXPECT_EQ(Progress("cup")->ticketConsumed, 5);
    ExpectText("insufficient.game.tokens");

    Save().totalGameTokens = 10;  // Exactly the price.
    Stage()->BuyTicketWithTokens();
    EXPECT_EQ(Progress("cup")->ticketConsumed, 0);
    EXPECT_EQ(Save().totalGameTokens, 0);
    EXPECT_EQ(TextOf("Tickets/Count"), "5/5");
    EXPECT_EQ(LastEvent("EventTicketAccelerated")["method"], "tokens");
    EXPECT_EQ(LastEvent("EventTicketAccelerated")["tickets_current"], "5");
}

TEST_F(EventsTest, AllStagesWonRestartsAtTheFirstWithReplayRewards) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    Progress("cup")->currentLevel = 4;
    Progress("cup")->isCompleted = true;
    Progress("cup")->ticketConsumed = 1;
    Progress("cup")->lastConsumedTime = MinutesAgo(1);
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1");
    ExpectText("event.completed.header");
    EXPECT_EQ(Progress("cup")->currentLevel, 1);
    EXPECT_EQ(TextOf("Tickets/Count"), "5/5");
    EXPECT_FALSE(Scenes::FindObject("Stages/Viewport/Content/Pointer", Search::All)->IsActive());
}

TEST_F(EventsTest, OnlyAWebAddressOfTheSponsorIsOpened) {
    for (const auto& [link, opened] : std::initializer_list<std::pair<std::string, bool>>{
             {"https://sponsor.example/a", true}, {"file:///etc/passwd", false}}) {
        SCOPED_TRACE(link);
        driver.reset();
        StartWith(Event("cup", fmt::format(R"("sponsorLink": "{}")", link)));
        AddLevels("cup_levels", 3);
        OpenEvents();
        Drive("tap Banner0/Enter\nwait 1\ntap Ways/Sponsor\nwait 1");
        EXPECT_EQ(Outside().links.LastOpened() == link, opened);
    }
}

// ---- Stages

TEST_F(EventsTest, StagesWithAlliesCanStartWithTwoStarsLikeAnyOther) {
    StartWith(Event("cup"), R"({"gameData": {"isTeamManagementftue": true, "selectedStars": [1, 2],
        "starSlotLocation": [0, 1]}})");
    AddLevels("cup_levels", 3, "TWO_VS_ONE");
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1\ntap \"01\"\nuntil KickOff\nwait 1\ntap KickOff\nuntil-scene Game");
    EXPECT_EQ(Progress("cup")->ticketConsumed, 1);
}

TEST_F(EventsTest, TheClickRuleOfAStage) {
    StartWith(Event("cup", "", 7));
    AddLevels("cup_levels", 7);
    Progress("cup")->currentLevel = 5;
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1\ntap \"03\"");
    ExpectText("level.completed.header");
    Drive("tap \"" + Translate("OK") + "\"\nwait 1\ntap \"06\"\nwait 1");
    EXPECT_FALSE(IsShown("KickOff"));
    Progress("cup")->ticketConsumed = 5;
    Progress("cup")->lastConsumedTime = MinutesAgo(0);
    Drive("tap \"05\"");
    ExpectText("no.ticket.header");
}

// ---- Two sides

constexpr char kSides[] = R"("team1": {"shortName": "ALB", "name": "Albacore Bay", "skins": [105, 501, 303, 404]},
    "team2": {"shortName": "BRF", "name": "Brindle Foxes", "skins": [106, 502, 305, 406]})";

TEST_F(EventsTest, EachSideKeepsItsProgressAndTheFinishingRewardIsMarkedAsItIsShown) {
    StartWith(Event("derby", std::string(kSides) + R"(, "rewardForFinished": "finish")", 3, kOpen, ""));
    AddLevels("derby_levels2", 3);
    Progress("derby2")->currentLevel = 4;
    Progress("derby2")->isCompleted = true;
    OpenEvents();
    EXPECT_FALSE(Scenes::FindObject("Banner0/Done", Search::All)->IsActive());
    Drive("tap Side/Next\nwait 0.5");
    EXPECT_TRUE(Scenes::FindObject("Banner0/Done")->IsActive());
    EXPECT_EQ(TextOf("Side/Caption"), "VS Brindle Foxes");

    Drive("tap Banner0/Enter\nwait 1");
    ExpectText("event.completed.header");
    Drive("tap \"" + Translate("ok") + "\"\nwait 2");
    EXPECT_TRUE(Save().HasSpecialEventFinishedRewardReceived("derby"));
    EXPECT_EQ(Progress("derby2")->currentLevel, 1);
    EXPECT_FALSE(Stage()->Self()->IsActive());
}

TEST_F(EventsTest, DaysOfATwoSideEventFollowThatSidesProgress) {
    StartWith(Event("days", std::string(kSides) + R"(, "isMatchPerDayMode": true)", 5));
    AddLevels("days_levels1", 5);
    Progress("days1")->currentLevel = 3;
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1");
    const auto days = Scenes::FindObject("Stages/Viewport/Content")->GetAllInChildren<UiMatchPerDayEventButton>();
    ASSERT_EQ(days.size(), 5u);
    using enum EventEnums::EventStatus;
    const std::vector expected{COMPLETED, COMPLETED, TO_PLAY, LOCKED, LOCKED};
    for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(days[i]->Status(), expected[i]) << i;
    Drive("until \"3 MAR\"");
    EXPECT_EQ(UiMatchPerDayEventButton::MonthTag(*DateTime::TryCreate(2026, 12, 1)), "DEC");
}

// ---- The shipped events

TEST_F(EventsTest, TheShippedEventsHoldWhatTheScreensRelyOn) {
    StartAtMenu();
    const auto events = Provider().getSpecialEvents(true);
    ASSERT_GE(events.size(), 3u);
    const Ref<AddressableController> assets = Hub().getAddressableController();
    const auto expectTable = [](const std::string& id) {
        const auto table = Provider().getRewardData(id);
        ASSERT_TRUE(table) << id;
        EXPECT_EQ(table->lootInfo.lootIteminfo.size(), 5u) << id;  // An unused entry, then one per rarity.
    };
    std::set<int> ids;
    for (const Shared<SpecialEvents>& event : events) {
        SCOPED_TRACE(event->unique_id);
        EXPECT_GE(event->maxTicket, 1);
        EXPECT_GE(event->ticket_regen_time, 1);
        ASSERT_TRUE(!event->difficulty.empty() && event->difficulty.size() <= 3);
        const bool hasSides = !event->team1.name.empty() && !event->team2.name.empty();
        if (hasSides) {
            EXPECT_EQ(event->difficulty.size(), 1u);
            EXPECT_EQ(event->team1.skins.size(), 4u);
            EXPECT_EQ(event->team2.skins.size(), 4u);
        }
        ids.insert(event->notification_id);
        bool anyWithoutReplay = false;
        for (const EventDifficulty& difficulty : event->difficulty) {
            for (const std::string& side :
                 hasSides ? std::vector<std::string>{"1", "2"} : std::vector<std::string>{""}) {
                const auto levels = assets->getLevelEventData(difficulty.levelID + side);
                ASSERT_TRUE(levels) << difficulty.levelID + side;
                ASSERT_EQ(levels->levels.size(), difficulty.levelInfo.size());
                for (size_t i = 0; i < levels->levels.size(); ++i) {
                    const Level& level = *levels->levels[i];
                    EXPECT_EQ(level.levelNo, int(i) + 1);
                    if (level.levelType == LevelType::THREE_VS_THREE) EXPECT_EQ(level.aiTeamData.size(), 2u);
                }
            }
            for (const EventLevelInfo& stage : difficulty.levelInfo) {
                expectTable(stage.rewardID);
                anyWithoutReplay |= stage.replay_rewardID.empty();
                if (!stage.replay_rewardID.empty()) expectTable(stage.replay_rewardID);
            }
        }
        EXPECT_EQ(anyWithoutReplay, !event->rewardForFinished.empty());
        if (!event->rewardForFinished.empty()) expectTable(event->rewardForFinished);
    }
    // Their reminders are the id plus 1019, 1020 and 1021: no two events may share one.
    for (const int id : ids) {
        EXPECT_FALSE(ids.contains(id + 1) || ids.contains(id + 2)) << id;
    }
}

}  // namespace
}  // namespace strivix
