/*
 * Plays the daily calendar and the video ladder through Drive scripts, then checks the
 * controllers, the objects on screen and the save. Tests that need calendars of their own override
 * the title data before StartLoaded, so that the game loads them. Two tests skip the screens and
 * create day cards directly, to check the selections they raise and the colour of their frames.
 */
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/calendars/i_watch_and_gain_controller.h"
#include "liveops/calendars/qvd_daily_rewards_item.h"
#include "services/services_test.h"

namespace strivix {
namespace {

// One calendar that spans 2026, used for both the daily rewards and the ladder. Its first entry
// holds two chests (type 3) and exactly 1000 tokens (type 1), as an equal minimum and maximum
// leave nothing to chance.
constexpr char kChestAndTokens[] =
    R"([{"startDate": "01-01-2026 00:00:00", "endDate": "01-01-2027 00:00:00", "multipleRewards": [
    {"rewards": [{"rewardType": 3, "collectableID": 1}, {"rewardType": 3, "collectableID": 1},
                 {"rewardType": 1, "rewardMinValue": 1000, "rewardMaxValue": 1000}]},
    {"rewards": [{"rewardMinValue": 1, "rewardMaxValue": 1}]}]}])";

class CalendarsTest : public ServicesTest {
protected:
    static IQVDDailyRewardsController& Daily() { return *Hub().getQVDDailyRewardsController(); }
    static IWatchAndGainController& Ladder() { return *Hub().getWatchAndGainController(); }

    // `calendars` is pasted in as it stands, so it must be a JSON array. Call this before
    // StartLoaded.
    void OverrideLadder(int seconds, const std::string& calendars) {
        OverrideTitleData("watch_and_gain",
                          fmt::format(R"({{"rewardRenewSeconds": {}, "calender": {}}})", seconds, calendars));
    }

    // Opens the chests one after another, so `count` has to match the type 3 rewards of the
    // claimed entry: every round waits for a Continue button of its own.
    void OpenChests(int count) {
        for (int i = 0; i < count; ++i) {
            Drive("wait 2\ntouch 0 down 640 360\ntouch 0 up 640 360\nuntil \"Continue\"\ntap \"Continue\"");
        }
    }
};

TEST_F(CalendarsTest, ADayIsClaimedOnceEvenInTheSecondThatItsCalendarCameRoundAgain) {
    StartLoaded();
    std::vector<int>& history = Save().playerDailyRewardsData->calenderID;
    const int current = history.back();
    // Puts another id behind the current one, as if calendar 7 had run since. The claim then moves
    // the existing entry to the end instead of adding a second one: {current, 7} becomes {7,
    // current}.
    history.push_back(7);

    EXPECT_FALSE(Daily().GetLatestDailyReward(true).empty());
    EXPECT_TRUE(Daily().GetLatestDailyReward(true).empty());
    EXPECT_EQ(history, (std::vector{7, current}));
}

TEST_F(CalendarsTest, WithoutCalendarsBothScreensStillOpen) {
    OverrideTitleData("dailyRewards_v1", R"({"rewardRenewTime": "", "calender": []})");
    OverrideLadder(0, "[]");
    StartLoaded();
    EXPECT_FALSE(Daily().isDailyRewardAvailable());
    Drive("tap VideosButton\nwait 3\ntap WatchAndGain/Box/Close\ntap DailyButton\nuntil NoRewards");
}

TEST_F(CalendarsTest, TheGridKeepsTheSizeItWasLeftAndOnlyAnAutomaticOpeningScrollsToToday) {
    StartLoaded();
    const auto height = [] { return Scenes::FindObject("DailyRewards/Calendar/Frame")->Get<Widget>()->Size().y; };
    const auto scrolls = [] { return Scenes::FindObject("Calendar/Frame/Days")->Get<ScrollView>()->IsEnabled(); };
    // Height, scroll view and scrollbar have to agree: the small frame of 325 neither scrolls nor
    // has a scrollbar, the expanded one of 920 does both.
    const auto expect = [&](float frame, bool scrolling) {
        EXPECT_EQ(height(), frame);
        EXPECT_EQ(scrolls(), scrolling);
        EXPECT_EQ(bool(Scenes::FindObject("Frame/Days/Scrollbar")), scrolling);
    };
    // Opens the screen with appOpened set, as opposed to the openings through DailyButton, which
    // the player asks for.
    const auto openByItself = [this] {
        Daily().ViewInitailize(/*appOpened=*/true, {});
        Drive("until ShowMore\nwait 1");
    };
    openByItself();
    expect(325, false);
    Drive("tap DailyRewards/Bar/Back\nuntil Dashboard\ntap DailyButton\nuntil ShowMore\nwait 1");
    expect(325, false);
    Drive("tap ShowMore\nwait 1");
    expect(920, true);
    // Each day has a path of its own, so that a player's script can scroll to any one of them.
    const std::vector<Ref<Object>> days =
        Scenes::FindObject("Calendar/Frame/Days")->FindDescendant("Content")->Children();
    // A short list would let the loop below pass with little checked, so the test stops here
    // instead.
    ASSERT_GT(days.size(), 8u);
    for (std::size_t day = 0; day < days.size(); ++day) EXPECT_EQ(days[day]->Name(), fmt::format("Day{}", day + 1));
    Drive(fmt::format("scroll-to Day{}", days.size()));

    // Today's day, chosen again in the expanded grid, brings its row into view and holds it there.
    Drive("tap DailyRewards/Bar/Back\nuntil Dashboard");
    openByItself();
    Drive("tap ShowMore\ntap \"Day 01\"\nwait 1");
    // The expanded grid could be scrolled earlier, so a disabled scroll view now means that the
    // selection is holding the row in place.
    EXPECT_FALSE(scrolls());
}

TEST_F(CalendarsTest, TodaySelectsItselfWithThePictureItWasGivenAndATapWithTheOneItShows) {
    StartLoaded();
    const Ref<QVDDailyRewardsItem> day =
        Instantiate<QVDDailyRewardsItem>("calendars/day", Scenes::FindObject("MenuUI"));
    std::vector<bool> pictured;  ///< Whether each selection came with a picture.
    QVDDailyRewardsItem::OnrewardsSelected.Add(
        day, [&](const Picture& sprite, int, Action) { pictured.push_back(bool(sprite)); });
    // An availableRewardId of 0 marks the day as today, so it selects itself and passes on the
    // empty picture given here: the first false. The click raised below passes the picture that
    // the card shows: the true after it.
    day->Init(&Hub(), 0, /*availableRewardId=*/0, true, false, Picture());
    Drive("wait 0.2");
    day->Self()->Get<Button>()->onClick.Raise();
    EXPECT_EQ(pictured, (std::vector{false, true}));
}

TEST_F(CalendarsTest, ADayThatIsNeitherAvailableCollectedNorMissedKeepsItsFrame) {
    StartLoaded();
    const Color made{0.2f, 0.4f, 0.6f}, normal = *Content::FindColor("raised"), missed = *Content::FindColor("ink");
    // availableRewardId places the day relative to today: 1 lies ahead, 0 is today and -1 is past.
    // The two flags then tell apart the cases that share a value.
    const struct {
        const char* name;
        int availableRewardId;
        bool available, claimed;
        Color frame;
    } cases[] = {{"a later day", 1, false, false, made},
                 {"today, with nothing to take", 0, false, false, made},
                 {"today, to take", 0, true, false, normal},
                 {"collected", -1, false, true, normal},
                 {"missed", -1, false, false, missed}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<QVDDailyRewardsItem> day =
            Instantiate<QVDDailyRewardsItem>("calendars/day", Scenes::FindObject("MenuUI"));
        const Ref<Image> card = day->Self()->FindChild("Card")->Get<Image>();
        // Set before Init and unlike both theme colours, so a frame that Init leaves alone can be
        // told from one that it paints.
        card->SetColor(made);
        day->Init(&Hub(), 3, test.availableRewardId, test.available, test.claimed, Picture());
        EXPECT_EQ(card->GetColor(), test.frame);
        day->Self()->Destroy();
    }
}

TEST_F(CalendarsTest, TheVideoLaddersCountdownOpensEmptyRatherThanWithTheLastOnesTime) {
    StartLoaded();
    const auto timeLeft = [] {
        return Scenes::FindObject("WatchAndGain")->FindDescendant("TimeLeft")->Get<Label>()->Text();
    };
    Drive("tap VideosButton\nwait 1.5");
    EXPECT_NE(timeLeft(), "");
    // No wait follows the last tap, so the label is read before the countdown first writes to it,
    // and any text there would be left from the first opening.
    Drive("tap WatchAndGain/Box/Close\nwait 1\ntap VideosButton");
    EXPECT_EQ(timeLeft(), "");
    Drive("wait 1.5");
    EXPECT_NE(timeLeft(), "");
}

TEST_F(CalendarsTest, TheLastDayOfACalendarIsCountedInTheSingular) {
    OverrideTitleData("dailyRewards_v1", R"({"rewardRenewTime": "00:00:00", "calender": [{"calenderId": 1,
        "startDate": "02-03-2026 00:00:00", "endDate": "05-03-2026 23:59:59",
        "multipleRewards": [{"rewards": [{"rewardMinValue": 1, "rewardMaxValue": 1}]}]}]})");
    StartLoaded();
    // The text waited for is the check: "1 days remaining" would not match.
    Drive("wait 2\ntap-if DailyButton\nuntil \"1 day remaining\" 5");
}

TEST_F(CalendarsTest, ATripleThatIsTooDearRecordsNothing) {
    StartLoaded(R"({"gameData": {"totalGameTokens": 9}})");
    Drive("tap DailyButton\ntap Buttons/Triple\ntap \"Cancel\"");
    EXPECT_TRUE(Daily().isDailyRewardAvailable());
    EXPECT_EQ(Save().totalGameTokens, 9);
}

TEST_F(CalendarsTest, ADayWithChestsAlsoPaysItsOtherRewardsAndIsNeverTripled) {
    OverrideTitleData("dailyRewards_v1",
                      fmt::format(R"({{"rewardRenewTime": "00:00:00", "calender": {}}})", kChestAndTokens));
    StartLoaded();
    Drive("tap DailyButton\ntap Buttons/Triple");
    OpenChests(2);
    // The chests may add tokens of their own, so any total from 1000 to 1999 passes. A tripled
    // reward would bring at least 3000 and give 3.
    EXPECT_EQ(Save().totalGameTokens / 1000, 1);
    EXPECT_FALSE(Daily().isDailyRewardAvailable());
}

TEST_F(CalendarsTest, AStepWithChestsPaysEverythingAndCountsOnce) {
    OverrideLadder(3600, kChestAndTokens);
    StartLoaded();
    Drive("steer {\"ads\":\"FinishAtOnce\"}\ntap VideosButton\ntap Step/Watch");
    OpenChests(2);
    EXPECT_EQ(Save().totalGameTokens / 1000, 1);
    EXPECT_EQ(Ladder().GetCurrentIndexReward(), 1);

    // Skipping one whole renewal period of 3600 seconds puts the ladder back on its first step.
    Drive("skip-time 3600\nwait 2");
    EXPECT_EQ(Ladder().GetCurrentIndexReward(), 0);
}

TEST_F(CalendarsTest, AVideoLadderWithoutAPeriodRenewsOnceASecondAtMost) {
    OverrideLadder(0, kChestAndTokens);
    StartLoaded();
    Drive("tap VideosButton\nwait 0.5");
    // A renewal builds the steps anew, so the identity of the first one tells whether it happened.
    // After 0.3 s more it must be the same object; after a further 1.5 s, longer than the
    // one-second limit, it must be another.
    const Ref<Object> first = Scenes::FindObject("Body/Steps")->Children().front();
    Drive("wait 0.3");
    EXPECT_EQ(Scenes::FindObject("Body/Steps")->Children().front(), first);
    Drive("wait 1.5");
    EXPECT_NE(Scenes::FindObject("Body/Steps")->Children().front(), first);
}

TEST_F(CalendarsTest, OnlyAFinishedVideoClimbsTheLadderAndThatIsStoredWithItsReward) {
    StartLoaded();
    Drive("steer {\"ads\":\"CloseEarly\"}\ntap VideosButton\ntap Step/Watch\nwait 2");
    EXPECT_EQ(Ladder().GetCurrentIndexReward(), 0);

    // The wait is short so that the save is read before the reward is collected: the step already
    // counts, and its reward is still listed as owed.
    Drive("steer {\"ads\":\"FinishAtOnce\"}\ntap Step/Watch\nwait 0.1");
    EXPECT_EQ(Ladder().GetCurrentIndexReward(), 1);
    EXPECT_EQ(Save().unclaimedRewards.size(), 1u);
}

}  // namespace

}  // namespace strivix
