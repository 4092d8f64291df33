/*
 * Plays limited-time events through a scripted menu and checks tickets, reminders, banners,
 * stages, reward tables and the rules for event content. Event() and AddLevels() write matching
 * title data and level assets, and StartWith() puts the title data in place before the menu
 * starts. The screen tests then write progress straight into the save, steer the screen with
 * Drive() scripts and read labels, saved records or queued analytics back. Two-sided events keep
 * progress and levels under the event's key plus 1 or 2. EventContentTest runs the content rules
 * on hand-made records without starting the menu.
 */
#include "liveops/events/event_controller.h"

#include <gmock/gmock.h>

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
#include "liveops/events/event_content_rules.h"
#include "liveops/events/ui_event_banner.h"
#include "liveops/events/ui_event_button.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/events/ui_se_reward.h"
#include "liveops/events/ui_stage_view.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "menus/menus_test.h"
#include "menus/teams/teams_config.h"
#include "services/analytics/analytics_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

// Bare JSON fields without braces, so that Event() can splice them into its object. Some tests
// replace them with a window that ends on 4 March 2026, inside this one.
constexpr char kOpen[] = R"("startTime": "2026-03-01 00:00:00", "endTime": "2026-03-20 00:00:00")";

/// An event listed for everyone, with a level asset of `stages` one-against-one stages under each key given.
std::string Event(std::string_view id, std::string_view extra = "", int stages = 3, std::string_view window = kOpen,
                  std::string_view replay = "replay") {
    // All stages get the same replay id. An empty `replay` writes an empty id, which an event with
    // a finishing reward needs in at least one stage.
    std::string levelInfo;
    for (int i = 0; i < stages; ++i) {
        levelInfo += fmt::format(R"({}{{"rewardID": "stage", "replay_rewardID": "{}"}})", i ? ", " : "", replay);
    }
    // The ticket tests reckon with these numbers: five tickets at one per 30 minutes take 5 * 30 =
    // 150 minutes to fill from empty. The comma after `extra` is added here, so callers pass it
    // without one. Doubled braces print as single ones.
    return fmt::format(
        R"({{"unique_id": "{0}", "event_name": "{0}", "notification_id": 10, "SegmentsIDs": ["all_players"],
        "maxTicket": 5, "ticket_regen_time": 30, "difficulty": [{{"difficulty_text": "easy", "levelID": "{0}_levels",
        "levelInfo": [{1}]}}], {2}{3}}})",
        id, levelInfo, extra.empty() ? "" : std::string(extra) + ", ", window);
}

// Registers the asset that the event's levelID points to; for a two-sided event the caller adds
// the side's number to the key. The levels are numbered from 1 in order, and their count has to
// match the stages given to Event(), as CheckEventContent() demands of real content.
void AddLevels(std::string_view key, int stages, std::string_view type = "ONE_VS_ONE") {
    std::string levels;
    for (int i = 1; i <= stages; ++i) {
        levels += fmt::format(R"({}{{"levelNo": {}, "sceneName": "FarWest", "levelType": "{}",
            "mainAI": {{"id": -1, "teamId": 4}}}})",
                              i > 1 ? ", " : "", i, type);
    }
    Content::AddFile(fmt::format("data/{}.json", key), fmt::format(R"({{"levels": [{}]}})", levels));
}

// Fixture for tests that run the whole menu. The static helpers ask the hub, the view and the save
// anew on each call, so they need a started menu and return what the controller holds at that
// moment.
class EventsTest : public MenusTest {
protected:
    // Both overrides come before StartAtMenu(), so that the menu loads with them. `events` is a
    // comma-separated list without its brackets, and the default save is an empty object, so no
    // progress is stored.
    void StartWith(const std::string& events, std::string_view save = "{}") {
        OverrideTitleData("special_event_data_v2", "[" + events + "]");
        // Table "stage" pays 10 to 20 of type 0 and "finish" pays 7 of type 1. The five empty loot
        // entries meet the length that CheckRewardTable() asks for.
        OverrideTitleData("reward_data_v2", R"([{"unique_id": "stage", "CollectableRewards": [{"RewardConfig":
            [{"RewardType": 0, "Probality": 100, "RewardMinValue": 10, "RewardMaxValue": 20}]}], "lootInfo": {"coin": 100,
            "lootIteminfo": [{}, {}, {}, {}, {}]}}, {"unique_id": "finish", "CollectableRewards": [{"RewardConfig":
            [{"RewardType": 1, "Probality": 100, "RewardMinValue": 7, "RewardMaxValue": 7}]}], "lootInfo": {"token": 100,
            "lootIteminfo": [{}, {}, {}, {}, {}]}}])");
        StartAtMenu(save);
    }

    // teamSelected is static and would carry a side picked in an earlier test into this one, so it
    // goes back to the first. The empty argument names no caller, which leaves the back button
    // leading to the main menu.
    void OpenEvents() {
        GameController::teamSelected = 0;
        Hub().getEventsController()->OpenEventPanel({});
        Drive("wait 1");
    }

    static Ref<UiEventView> View() { return Hub().getEventsController()->eventView(); }
    static Ref<UiStageView> Stage() { return View()->StagePanel(); }
    static Ref<UIEventBanner> Banner(int index) { return View()->getEventsBanner().at(index); }
    static std::string TextOf(std::string_view path) { return Scenes::FindObject(path)->Get<Label>()->Text(); }
    // The key is the event's id, with the side's number added for a two-sided event, as in
    // "derby2". Tests write through the returned pointer, so the screens see the change in the
    // save itself.
    static Shared<SpecialEventsPlayerDifficultyDetails> Progress(const std::string& key, int difficulty = 0) {
        return Save().GetSpecialEventsPlayerDifficultyDetails(key, difficulty);
    }
    /// Keeps the analytics events queued, so that a test can read them.
    static void HoldAnalytics() { Hub().getAnalyticsController().As<AnalyticsController>()->IsAnalyticsReady = false; }
    // Later events overwrite earlier ones: the map is cleared at each match, so the last one
    // queued wins. The result is empty if there was none, and a parameter without a value reads as
    // "". HoldAnalytics() has to come first, or the queue may already have been sent.
    static std::map<std::string, std::string> LastEvent(std::string_view name) {
        std::map<std::string, std::string> values;
        for (const auto& event : Hub().getAnalyticsController().As<AnalyticsController>()->PendingEvents()) {
            if (event.eventName != name) continue;
            values.clear();
            for (const auto& parameter : event.eventParams) values[parameter.name] = parameter.value.value_or("");
        }
        return values;
    }
    // A negative count gives a time ahead, so MinutesAgo(-60) is one hour from now.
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
        // The time left is the spent tickets times 30 minus the minutes gone: 90 - 40 = 50, 60 - 0
        // = 60, 120 - 20 = 100 and, with a last use 200 minutes ahead, 90 + 200 = 290. cup2 has 3
        // spent against 4 for cup1, so its 290 is left out and 100 is the largest that counts.
        Progress(key, difficulty)->ticketConsumed = spent;
        Progress(key, difficulty)->lastConsumedTime = MinutesAgo(minutesAgo);
    }
    // Losing focus is what gets the reminders scheduled, so the records have to be complete before
    // this step.
    Drive("focus off");
    const auto& scheduled = Outside().notifications.Scheduled();
    // A hard assertion, since at() below throws for a missing id. The 10 is the notification_id
    // that Event() writes, and the offset is added to it.
    ASSERT_TRUE(scheduled.contains(10 + EventController::kTicketsFullOffset));
    const DateTime due = scheduled.at(10 + EventController::kTicketsFullOffset).fireTime;
    EXPECT_NEAR((due - now).TotalMinutes(), 100, 1);
}

TEST_F(EventsTest, NoReminderWhileTheTicketsAreFull) {
    StartWith(Event("cup"));
    Progress("cup")->ticketConsumed = 2;
    // Two tickets take 2 * 30 = 60 minutes, so after 61 the record is full by time although
    // ticketConsumed still says 2.
    Progress("cup")->lastConsumedTime = MinutesAgo(61);
    Drive("focus off");
    EXPECT_FALSE(Outside().notifications.Scheduled().contains(10 + EventController::kTicketsFullOffset));
}

// ---- The list and the banners

TEST_F(EventsTest, TheBackButtonFollowsTheCallerOnceAndThenLeadsToTheMainMenu) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    int backs = 0;
    // The callback belongs to this opening alone. The first Back closes the stage view, the second
    // leaves the list and runs the callback. OpenEvents() later passes none, so a count that stays
    // at 1 shows that the old one was dropped.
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
    // Both ends fall at 08:00 on 7 March, three dates after the start, and both read 3. Cutting 70
    // hours (2.9 days) down would give 2, and rounding 73 hours (3.04 days) up would give 4.
    EXPECT_EQ(UIEventBanner::GetRemainingDays(TimeSpan::FromHours(70), ten.AddHours(70), ten), 3);
    const DateTime seven = *DateTime::TryCreate(2026, 3, 4, 7);
    EXPECT_EQ(UIEventBanner::GetRemainingDays(TimeSpan::FromHours(73), seven.AddHours(73), seven), 3);
    const UIEventBanner::DayText words{.one = "day left", .many = "days left"};
    // Below one day the clock comes from the span: end and now are equal here, and it still reads
    // 5 hours, 4 minutes and 3 seconds. From 10:00, 26 hours reach the next date and read 1, while
    // 44 hours reach 06:00 two dates on and read 2, though they hold one whole day.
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
    // The wait is meant to outlast the second event, which ends at 12:00:20, while the stages of
    // the first are open. Closing without comparing event ids would shut the wrong view and show
    // the popup.
    Drive("tap Banner0/Enter\nwait 30");
    Drive("expect screen /labels lacks \"" + Translate("event.over.header") + "\"");
    EXPECT_TRUE(Stage()->IsShowing("running"));
}

TEST_F(EventsTest, ReturningToAnEventThatLostTheDifficultyLastEnteredOpensItsFirst) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    // With an event remembered, OpenEventPanel() goes straight to its stage view, without a tap on
    // a banner. Index 2 lies past the end of the one-entry difficulty list, so the view has to
    // fall back to index 0.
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
    // With three spent, 70 minutes bring two back (70 / 30) and leave 20 of the next period. After
    // 29.99 minutes none is back, and the remaining 0.6 seconds are shown as a full second. After
    // 90 all three are back and the timer is empty.
    for (const auto& [minutesAgo, count, timer] :
         {Case{70, "4/5", "00:20:00"}, Case{29.99, "2/5", "00:00:01"}, Case{90, "5/5", ""}}) {
        // Both fields are written for each case, so none builds on what UpdateTicketData() may
        // have stored for the one before.
        Progress("cup")->ticketConsumed = 3;
        Progress("cup")->lastConsumedTime = MinutesAgo(minutesAgo);
        Stage()->UpdateTicketData();
        EXPECT_EQ(TextOf("Tickets/Count"), count) << minutesAgo;
        EXPECT_EQ(TextOf("Tickets/NextTime"), timer) << minutesAgo;
        // Search::All lets the lookup reach the refill buttons in the full case as well, where
        // they are inactive.
        EXPECT_EQ(Scenes::FindObject("Stage/Tickets/Refills", Search::All)->IsActive(), !timer.empty());
    }
    // This relies on the order of the cases: the last one leaves the record full.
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

    // A video closed early must also give up its wait for a result. OnAdResult is shared with
    // other features, so a leftover handler would take the success raised next for its own and
    // grant a ticket.
    Drive("steer {\"ads\":\"CloseEarly\"}\ntap Refills/Video\nwait 2");
    Ads::OnAdResult.Raise(true);  // Another feature's video.
    EXPECT_EQ(Progress("cup")->ticketConsumed, 2);

    Drive("steer {\"ads\":\"FinishAtOnce\"}\ntap Refills/Video\nwait 2");
    EXPECT_EQ(Progress("cup")->ticketConsumed, 1);
    EXPECT_EQ(TextOf("Tickets/Count"), "4/5");
    // The strings are compared character by character, which works because the clock has a fixed
    // width. A restarted period shows just under 00:30:00, while keeping the 12 minutes already
    // gone would show about 00:18:00.
    EXPECT_GT(TextOf("Tickets/NextTime"), "00:29:00");
    const std::map<std::string, std::string> expected{
        {"eventID", "cup"}, {"eventStep", "1"}, {"method", "ad"}, {"Difficulty", "0"}, {"tickets_current", "4"}};
    // Not const, because operator[] inserts an empty string for a missing name. A parameter that
    // was not logged then fails as a mismatch.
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
    // Five missing tickets cost 10 at the start of the 150 minutes. After 120 minutes four are
    // back (120 / 30), and the price for the one still missing is 2.
    EXPECT_EQ(Stage()->CurrentRefillPrice(), 10);
    Progress("cup")->lastConsumedTime = MinutesAgo(120);  // One ticket is missing and nearly back.
    Stage()->UpdateTicketData();
    Drive("wait 1.5");
    EXPECT_EQ(Stage()->CurrentRefillPrice(), 2);

    // Back to five missing tickets and a price of 10, so that 9 and 10 tokens try both sides of
    // the limit. The time is reset too, or the 120 minutes would still count.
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
    // The count is logged after the refill, hence 5 and not 0.
    EXPECT_EQ(LastEvent("EventTicketAccelerated")["tickets_current"], "5");
}

TEST_F(EventsTest, AllStagesWonRestartsAtTheFirstWithReplayRewards) {
    StartWith(Event("cup"));
    AddLevels("cup_levels", 3);
    // Level 4 of three stages is one past the last, which together with isCompleted is the state
    // after the final win. Entering the event sets the level back to 1 and shows all five tickets,
    // although the one spent a minute ago would need 29 more to return.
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
        // Ends the run of the pass before, so that StartWith() begins again with the other sponsor
        // link.
        driver.reset();
        StartWith(Event("cup", fmt::format(R"("sponsorLink": "{}")", link)));
        AddLevels("cup_levels", 3);
        OpenEvents();
        Drive("tap Banner0/Enter\nwait 1\ntap Ways/Sponsor\nwait 1");
        // One comparison serves both passes: the https link has to arrive unchanged, and the file
        // link must not be the last address opened.
        EXPECT_EQ(Outside().links.LastOpened() == link, opened);
    }
}

// ---- Stages

TEST_F(EventsTest, StagesWithAlliesCanStartWithTwoStarsLikeAnyOther) {
    // The save holds two chosen stars, in slots 0 and 1. With a level type that brings allies,
    // they must not keep the match from starting.
    StartWith(Event("cup"), R"({"gameData": {"isTeamManagementftue": true, "selectedStars": [1, 2],
        "starSlotLocation": [0, 1]}})");
    AddLevels("cup_levels", 3, "TWO_VS_ONE");
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1\ntap \"01\"\nuntil KickOff\nwait 1\ntap KickOff\nuntil-scene Game");
    // The record starts with nothing spent, so the 1 is the ticket paid for this match.
    EXPECT_EQ(Progress("cup")->ticketConsumed, 1);
}

TEST_F(EventsTest, TheClickRuleOfAStage) {
    StartWith(Event("cup", "", 7));
    AddLevels("cup_levels", 7);
    // With level 5 next, stage 3 is won, 6 is locked and 5 can be played. The won stage answers
    // with a popup, the locked one offers no kick-off, and the playable one reports missing
    // tickets once all five are spent.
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
    // Its one answer wears the colours of the way on, not those of the quieter choice beside it.
    const Ref<Object> ok = Scenes::FindObject("TwoButtonPopup/Box/Buttons/Left");
    ASSERT_TRUE(ok);
    // Going through the parent reaches the sibling although it is inactive, so its colour can
    // serve as the reference.
    const Ref<Object> twin = ok->Parent()->FindChild("Right");
    ASSERT_TRUE(twin);
    EXPECT_FALSE(twin->IsActive());
    EXPECT_EQ(ok->Get<Image>()->GetColor(), twin->Get<Image>()->GetColor());
}

// ---- Two sides

constexpr char kSides[] = R"("team1": {"shortName": "ALB", "name": "Albacore Bay", "skins": [105, 501, 303, 404]},
    "team2": {"shortName": "BRF", "name": "Brindle Foxes", "skins": [106, 502, 305, 406]})";

TEST_F(EventsTest, EachSideKeepsItsProgressAndTheFinishingRewardIsMarkedAsItIsShown) {
    // A finishing reward demands that some stage has no replay reward, hence the empty last
    // argument. Levels and progress are set up for side 2 alone, under derby_levels2 and derby2.
    StartWith(Event("derby", std::string(kSides) + R"(, "rewardForFinished": "finish")", 3, kOpen, ""));
    AddLevels("derby_levels2", 3);
    Progress("derby2")->currentLevel = 4;
    Progress("derby2")->isCompleted = true;
    OpenEvents();
    // The mark follows the selected side: side 1 has no progress, and after Next the same banner
    // shows that of side 2.
    EXPECT_FALSE(Scenes::FindObject("Banner0/Done", Search::All)->IsActive());
    Drive("tap Side/Next\nwait 0.5");
    EXPECT_TRUE(Scenes::FindObject("Banner0/Done")->IsActive());
    EXPECT_EQ(TextOf("Side/Caption"), "VS Brindle Foxes");

    Drive("tap Banner0/Enter\nwait 1");
    ExpectText("event.completed.header");
    Drive("tap \"" + Translate("ok") + "\"\nwait 2");
    // The receipt is stored under the plain event id, while the level reset goes to the side's own
    // record, derby2.
    EXPECT_TRUE(Save().HasSpecialEventFinishedRewardReceived("derby"));
    EXPECT_EQ(Progress("derby2")->currentLevel, 1);
    EXPECT_FALSE(Stage()->Self()->IsActive());
}

TEST_F(EventsTest, DaysOfATwoSideEventFollowThatSidesProgress) {
    StartWith(Event("days", std::string(kSides) + R"(, "isMatchPerDayMode": true)", 5));
    AddLevels("days_levels1", 5);
    // days1 is the record of the first side. Level 3 completes days 1 and 2, opens day 3 and
    // leaves the rest locked. Reading the plain key "days" would miss this record and its level.
    Progress("days1")->currentLevel = 3;
    OpenEvents();
    Drive("tap Banner0/Enter\nwait 1");
    const auto days = Scenes::FindObject("Stages/Viewport/Content")->GetAllInChildren<UiMatchPerDayEventButton>();
    ASSERT_EQ(days.size(), 5u);
    using enum EventEnums::EventStatus;
    const std::vector expected{COMPLETED, COMPLETED, TO_PLAY, LOCKED, LOCKED};
    for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(days[i]->Status(), expected[i]) << i;
    // The event starts on 1 March, so its third day, the one to play, is tagged with 3 March.
    Drive("until \"3 MAR\"");
    EXPECT_EQ(UiMatchPerDayEventButton::MonthTag(*DateTime::TryCreate(2026, 12, 1)), "DEC");
}

// ---- The reward display

/// A reward table: `slots` is the text of its CollectableRewards, `chances` of its lootInfo.
Shared<RewardData> Table(std::string_view slots, std::string_view chances) {
    // `slots` comes without its list brackets and `chances` without its braces, since both are
    // wrapped here.
    return *FromJsonText<Shared<RewardData>>(
        fmt::format(R"({{"unique_id": "t", "CollectableRewards": [{}], "lootInfo": {{{}}}}})", slots, chances));
}

std::string Slot(int type, int min, int max, int rarity = 0) {
    // One slot with one option at 100. Types 0 and 1 feed the coin and token rows. Type 2 goes by
    // rarity, where 3 lands in the legendary row and 2 in the epic one.
    return fmt::format(R"({{"RewardConfig": [{{"RewardType": {}, "Probality": 100, "RewardMinValue": {},
        "RewardMaxValue": {}, "rarity": {}}}]}})",
                       type, min, max, rarity);
}

// The three chances add up to 100. "pant" appears as the Shorts entry of the info box, and with no
// chance for shoes that entry stays hidden.
constexpr char kAllKinds[] = R"({"namekey": "shop.rarity.legendary", "cap": 40, "shirt": 30, "pant": 30})";

// Puts a reward table on a panel of its own, so that rows can be checked without playing through
// the event screens.
class RewardDisplayTest : public EventsTest {
protected:
    void SetUp() override {
        // The menu has to be running before the hub can hold analytics back and before MenuUI
        // exists as a parent for the panel.
        StartWith(Event("cup"));
        HoldAnalytics();
        panel = Instantiate<UiSEReward>("rewards/table", Scenes::FindObject("MenuUI"));
        // The tap scripts address the panel by this name, as in Prize/Tiles/Tokens.
        panel->Self()->SetName("Prize");
    }

    // Searches below the panel, so objects of the same name elsewhere in the menu do not get in
    // the way.
    Ref<Object> Part(std::string_view path) const { return panel->Self()->FindChild(path); }
    std::string Amount(std::string_view row) const { return Text(fmt::format("Tiles/{}/Amount", row)); }
    std::string Text(std::string_view path) const { return Part(path)->Get<Label>()->Text(); }
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInScene(); }

    Ref<UiSEReward> panel;
};

TEST_F(RewardDisplayTest, AmountsSpanTheOptionsAndDoubleOnMatchDay) {
    // A row joins all options of its kind: over the two coin slots the smallest minimum is 5 and
    // the largest maximum 50. Equal ends print as one number, so 25 to 25 reads "25".
    const auto table = Table(Slot(0, 10, 20) + ", " + Slot(0, 5, 50) + ", " + Slot(1, 25, 25),
                             R"("coin": 80, "token": 12.5, "lootIteminfo": [{}, {}, {}, {}, {}])");
    panel->Init(nullptr, 0, table, &Hub());
    EXPECT_EQ(Amount("Coins"), "5 - 50");
    EXPECT_EQ(Amount("Tokens"), "25");

    struct Case {
        std::string start, end, coins, tokens;
    };
    // Amounts double while the present lies between the two times: 5 - 50 becomes 10 - 100. An
    // empty end, or a window that closed an hour ago, leaves them as they are.
    for (const auto& [start, end, coins, tokens] :
         {Case{MinutesAgo(60), MinutesAgo(-60), "10 - 100", "50"}, Case{MinutesAgo(60), "", "5 - 50", "25"},
          Case{MinutesAgo(120), MinutesAgo(60), "5 - 50", "25"}}) {
        // Both times are set on each pass, so it does not matter whether the provider hands out
        // the same record again.
        auto event = Provider().getSpecialEvents("cup");
        event->startTimeJornada = start;
        event->endTimeJornada = end;
        panel->Init(event, 0, table, &Hub());
        EXPECT_EQ(Amount("Coins"), coins) << start << " " << end;
        EXPECT_EQ(Amount("Tokens"), tokens) << start << " " << end;
    }
}

TEST_F(RewardDisplayTest, RowsShowWhatHasAChanceAndStickersCountPerOptionOrInTotal) {
    // Loot entries go by position: 1 is legendary, 2 epic, 3 rare and 4 common. The chances decide
    // whether a row is shown, and the slots decide what amount it reads.
    const auto table = Table(Slot(0, 10, 20) + ", " + Slot(2, 1, 2, 3) + ", " + Slot(2, 3, 5, 3),
                             fmt::format(R"("coin": 0, "token": 5, "dynamic_currency": 0,
                                 "lootIteminfo": [{{}}, {}, {{}}, {{}}, {{"cap": 100}}])",
                                         kAllKinds));
    panel->Init(nullptr, 0, table, &Hub());
    EXPECT_FALSE(Shown("Tiles/Coins"));  // It has options, but no chance.
    EXPECT_TRUE(Shown("Tiles/Tokens"));
    // The search starts from a minimum of 99999 and a maximum of 0, and without an option neither
    // moves.
    EXPECT_EQ(Amount("Tokens"), "99999 - 0");  // A chance without options, which the content check refuses.
    EXPECT_FALSE(Shown("Tiles/EventCurrency"));
    EXPECT_TRUE(Shown("Tiles/Legendary"));
    EXPECT_EQ(Amount("Legendary"), "1 - 5");
    EXPECT_FALSE(Shown("Tiles/Epic"));
    EXPECT_FALSE(Shown("Tiles/Rare"));
    EXPECT_TRUE(Shown("Tiles/Common"));
    EXPECT_EQ(Amount("Common"), "99999 - 0");

    // InitEx() adds the options up where Init() takes their extremes: 1 + 3 = 4 and 2 + 5 = 7,
    // against 1 and 5 before.
    panel->InitEx(nullptr, 0, table, &Hub());
    EXPECT_EQ(Amount("Legendary"), "4 - 7");
    EXPECT_EQ(Amount("Common"), "0");  // The totals start from 0.
    EXPECT_EQ(UiSEReward::GetMinCountTotalGroup(Rarity::Legendary, *table), 4);
    EXPECT_EQ(UiSEReward::GetMaxCount(Rarity::Legendary, *table), 5);
    EXPECT_EQ(UiSEReward::GetMinCount(Rarity::Epic, *table), 99999);
    EXPECT_EQ(UiSEReward::GetMaxCountTotalGroup(Rarity::Epic, *table), 0);

    // Three entries fill the legendary and epic rows and leave the rare and common ones as they were.
    const auto shortTable = Table(Slot(2, 7, 7, 3) + ", " + Slot(2, 8, 9, 2),
                                  fmt::format(R"("token": 5, "lootIteminfo": [{{}}, {0}, {0}])", kAllKinds));
    // The panel keeps what earlier calls wrote, and the checks below depend on that. Common still
    // reads the "0" from InitEx(), where a rewrite by Init() would give "99999 - 0".
    panel->Init(nullptr, 0, shortTable, &Hub());
    EXPECT_EQ(Amount("Legendary"), "7");
    EXPECT_TRUE(Shown("Tiles/Epic"));
    EXPECT_EQ(Amount("Epic"), "8 - 9");
    EXPECT_FALSE(Shown("Tiles/Rare"));
    EXPECT_TRUE(Shown("Tiles/Common"));
    EXPECT_EQ(Amount("Common"), "0");
    Drive("tap Prize/Tiles/Common\nwait 0.2");  // It has no chances of its own to show.
    EXPECT_FALSE(Shown("StickerInfo"));
}

TEST_F(RewardDisplayTest, ATapShowsTheChancesUntilTheNextPressAndAnEventPanelReportsIt) {
    const auto table = Table(Slot(1, 2, 4) + ", " + Slot(2, 1, 1, 3),
                             fmt::format(R"("token": 12.5, "lootIteminfo": [{{}}, {}, {{}}, {{}}, {{}}])", kAllKinds));
    panel->Init(nullptr, 0, table, &Hub());
    Drive("tap Prize/Tiles/Tokens\nwait 0.2");
    EXPECT_TRUE(Shown("TokenInfo"));
    EXPECT_FALSE(Shown("CoinInfo"));
    // The expected text goes through Format() as well, so both sides follow the same number format
    // with two decimals.
    EXPECT_EQ(Text("TokenInfo/Chance"), Format("{0:0.00}%", 12.5f));
    EXPECT_TRUE(LastEvent("EventRewardInfo").empty());  // A season's table has no event to report.

    Drive("tap Prize/Tiles/Legendary\nwait 0.2");  // The press closes the token's chance, the release opens these.
    EXPECT_FALSE(Shown("TokenInfo"));
    EXPECT_TRUE(Shown("StickerInfo"));
    EXPECT_EQ(Text("StickerInfo/Rarity"), Translate("shop.rarity.legendary"));
    EXPECT_EQ(Text("StickerInfo/Cap/Chance"), Format("{0:0.00}%", 40.0f));
    EXPECT_TRUE(Shown("StickerInfo/Shorts"));
    EXPECT_FALSE(Shown("StickerInfo/Shoes"));

    // The logged eventStep is the level saved for the event, so this 3 comes back below. Passing
    // the event to Init() is what turns the report on.
    Progress("cup")->currentLevel = 3;
    panel->Init(Provider().getSpecialEvents("cup"), 0, table, &Hub());
    Drive("tap Prize/Tiles/Tokens\nwait 0.2");
    auto logged = LastEvent("EventRewardInfo");
    EXPECT_EQ(logged["eventID"], "cup");
    EXPECT_EQ(logged["eventStep"], "3");
    EXPECT_EQ(logged["Difficulty"], "0");
}

// ---- What the content must hold

TEST(EventContentTest, EachBrokenRuleIsNamed) {
    // Makes a new record on each call, because breakIt changes it in place.
    const auto sound = [] { return *FromJsonText<Shared<SpecialEvents>>(Event("cup")); };
    struct Case {
        std::string fault;
        // Takes all three records, so that a case can change the one its rule reads and ignore the
        // others.
        std::function<void(SpecialEvents&, LevelData&, RewardData&)> breakIt;
    };
    // A change has to break one rule and no other, since the loop accepts exactly one problem.
    // That is why the finishing reward is set to "replay", an id that the lookup below knows.
    const std::vector<Case> cases{
        {"endTime", [](SpecialEvents& e, LevelData&, RewardData&) { e.endTime = ""; }},
        {"maxTicket", [](SpecialEvents& e, LevelData&, RewardData&) { e.maxTicket = 0; }},
        {"ticket_regen_time", [](SpecialEvents& e, LevelData&, RewardData&) { e.ticket_regen_time = 0; }},
        {"difficulties", [](SpecialEvents& e, LevelData&, RewardData&) { e.difficulty.assign(4, e.difficulty[0]); }},
        {"3 levels for 2 stages",
         [](SpecialEvents& e, LevelData&, RewardData&) { e.difficulty[0].levelInfo.pop_back(); }},
        {"numbered 5", [](SpecialEvents&, LevelData& l, RewardData&) { l.levels[1]->levelNo = 5; }},
        {"no level asset", [](SpecialEvents& e, LevelData&, RewardData&) { e.difficulty[0].levelID = "gone"; }},
        {"no reward table \"gone\"",
         [](SpecialEvents& e, LevelData&, RewardData&) { e.difficulty[0].levelInfo[0].rewardID = "gone"; }},
        {"every stage needs a replay_rewardID",
         [](SpecialEvents& e, LevelData&, RewardData&) { e.difficulty[0].levelInfo[2].replay_rewardID = ""; }},
        {"some stage must have no replay_rewardID",
         [](SpecialEvents& e, LevelData&, RewardData&) { e.rewardForFinished = "replay"; }},
        {"opponents beside the main one",
         [](SpecialEvents&, LevelData& l, RewardData&) { l.levels[0]->levelType = LevelType::THREE_VS_THREE; }},
        {"no configured club",
         [](SpecialEvents&, LevelData& l, RewardData&) {
             // The main opponent and two more satisfy the rule of the case before, which leaves
             // the unknown club 999 as the one fault.
             l.levels[0]->levelType = LevelType::THREE_VS_THREE;
             l.levels[0]->aiTeamData.resize(2);
             l.levels[0]->mainAI.teamId = 999;
         }},
        {"team2 \"XYZ\" names no club",
         [](SpecialEvents& e, LevelData&, RewardData&) {
             e.team1.shortName = "ALB";
             e.team2.shortName = "XYZ";
             // Names and four skins for both sides leave the short name of team2 as the one fault.
             for (TeamData* team : {&e.team1, &e.team2}) {
                 team->name = "Side";
                 team->skins = {1, 2, 3, 4};
             }
         }},
        {"lootIteminfo needs 5 entries",
         [](SpecialEvents&, LevelData&, RewardData& r) { r.lootInfo.lootIteminfo.pop_back(); }},
        {"a chance of tokens", [](SpecialEvents&, LevelData&, RewardData& r) { r.lootInfo.token = 5; }},
        {"a chance of epic stickers",
         [](SpecialEvents&, LevelData&, RewardData& r) { r.lootInfo.lootIteminfo[2].shirt = 1; }},
    };
    for (const auto& [fault, breakIt] : cases) {
        SCOPED_TRACE(fault);
        const auto event = sound();
        auto levels = New<LevelData>();
        for (int i = 1; i <= 3; ++i) {
            levels->levels.push_back(New<Level>());
            levels->levels.back()->levelNo = i;
            levels->levels.back()->mainAI.teamId = 4;
        }
        // The sound table has a single coin slot and puts its whole chance on coins. A token
        // chance of 5 or an epic shirt chance of 1 is therefore a fault: no slot could pay it.
        auto table = Table(Slot(0, 1, 2), R"("coin": 100, "lootIteminfo": [{}, {}, {}, {}, {}])");
        breakIt(*event, *levels, *table);
        // Matching the level key by its prefix also finds cup_levels1 and cup_levels2, which the
        // case with two sides needs. Unknown ids get a null pointer, which the rules report as
        // missing.
        const EventContent content{
            .events = {event},
            .rewardTable =
                [&](std::string_view id) { return id == "stage" || id == "replay" ? table : Shared<RewardData>(); },
            .levels =
                [&](std::string_view key) { return key.starts_with("cup_levels") ? levels : Shared<LevelData>(); },
            .isClub = [](int id) { return id == 4; },
        };
        std::vector<std::string> problems = CheckEventContent(content);
        // Faults inside the reward table come from CheckRewardTable(), so its list is joined on
        // before the problems are counted.
        for (std::string& problem : CheckRewardTable(*table)) problems.push_back(problem);
        // A wrong count ends the test here, which also keeps problems[0] from being read on an
        // empty list.
        ASSERT_EQ(problems.size(), 1u) << fmt::format("{}", fmt::join(problems, "\n"));
        EXPECT_THAT(problems[0], testing::HasSubstr(fault));
    }

    // Reminders take three ids from each event's; the weeks of one event may share them.
    const auto second = sound();
    // The first event takes ids 10, 11 and 12, so one that begins at 12 collides with the last of
    // them.
    second->notification_id = 12;
    const auto again = sound();
    const auto noLevels = [](std::string_view) { return New<LevelData>(); };
    // Contains() is used because the null reward tables and the empty level lists bring problems
    // of their own into the result.
    EXPECT_THAT(CheckEventContent({.events = {sound(), again, second},
                                   .rewardTable = [](std::string_view) { return Shared<RewardData>(); },
                                   .levels = noLevels}),
                testing::Contains(testing::HasSubstr("notification_id 10 and 12")));
}

// ---- The shipped events

TEST_F(EventsTest, TheShippedEventsHoldWhatTheScreensRelyOn) {
    // Starts without StartWith(), so its overrides do not replace the title data.
    StartAtMenu();
    const Ref<AddressableController> assets = Hub().getAddressableController();
    // Two of the lambdas hold `assets` by reference, so it has to outlive `content`. Without a
    // teams config isClub answers false, and club ids are then reported instead of a null pointer
    // being followed.
    const EventContent content{
        .events = Provider().getSpecialEvents(true),
        .rewardTable = [](std::string_view id) { return Provider().getRewardData(id); },
        .levels = [&assets](std::string_view key) { return assets->getLevelEventData(key); },
        .isClub = [&assets](int id) { return assets->getTeamsConfig() && assets->getTeamsConfig()->Find(ToText(id)); },
    };
    EXPECT_GE(content.events.size(), 3u);
    EXPECT_THAT(CheckEventContent(content), testing::IsEmpty());
    for (const Shared<SpecialEvents>& event : content.events) {
        // A set, because stages can share tables and one check per id is enough. Empty ids can get
        // in too, such as an unused replay reward; the null test below passes over them, while an
        // unknown stage reward is reported by CheckEventContent() above.
        std::set<std::string> tables{event->rewardForFinished};
        for (const EventDifficulty& difficulty : event->difficulty) {
            for (const EventLevelInfo& stage : difficulty.levelInfo)
                tables.insert({stage.rewardID, stage.replay_rewardID});
        }
        for (const std::string& id : tables) {
            if (const auto table = Provider().getRewardData(id))
                EXPECT_THAT(CheckRewardTable(*table), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace strivix
