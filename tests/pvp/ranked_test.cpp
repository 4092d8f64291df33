/*
 * Plays the ranked mode through its menus with scripted taps, then checks what the player sees,
 * what the save holds and what the backend cache says. Most tests start at the main menu, run one
 * shared script to reach the tickets and often a second one to tap away whatever lies on top.
 * Where waiting for a search to fail would be slow, they raise the network events themselves.
 * Others call the season and division arithmetic directly, or steer the embedded services into
 * failing or withholding data before the game asks for it.
 */
#include "app/i_scene_controller.h"
#include "app/utilities/x_debug.h"
#include "menus/menus_test.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "pvp/i_qvd_network_controller.h"
#include "pvp/menu/pvp_season_banner.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "pvp/season/division_change_screens.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_native_login_controller.h"

namespace strivix {
namespace {

// Neither script ends in a newline, so whoever appends a further command has to put one in
// between.
constexpr char kOpenRanked[] = "tap Play\nuntil Cards/Online\nwait 0.5\ntap Cards/Online\nuntil Tickets\nwait 1";
constexpr char kTapAway[] = "wait 1\ntouch 1 down 20 400\ntouch 1 up 20 400\nwait 1";

class RankedTest : public MenusTest {
protected:
    // Asked afresh at each call, because the account can change in the middle of a test.
    static std::string PlayerId() { return platform::Get().backend.PlayerId(); }

    // Has to run before the ranked menu is opened, and after the start, when there is a player id
    // to store under. The 30 points are the lowest rating that is still Bronze II, whose steps
    // begin at 59, 30 and 0.
    void OweSeason() {
        // Season 2 was played to Bronze II, and is still to be paid.
        Outside().EmbeddedService()->SetUserData(
            PlayerId(), "pvp", R"({"tickets": 3, "seasonID": 3, "pendingRewards": {"seasonID": 2, "mmr": 30}})");
    }
};

TEST_F(RankedTest, AnEndedSeasonIsPaidOnlyAfterItsScreenIsTapped) {
    StartAtMenu();
    OweSeason();
    // Taken before the first visit, so both later checks measure the whole gain: 0 after the
    // abandoned screen, 120 after the tapped one.
    const int coins = Save().totalCoins;
    Drive(kOpenRanked + std::string("\nuntil \"Season over\""));

    // Leaving with the screen still up destroys it, and neither strikes the season off nor pays it.
    Hub().getSceneController()->LoadScene("Menu", {}, "MenuReload");
    // The two extra seconds give a payment time to arrive, if leaving had set one off.
    Drive("until Dashboard\nwait 2");
    EXPECT_EQ(Save().totalCoins, coins);

    // That the screen comes up a second time shows that the season is still owed.
    Drive(kOpenRanked + std::string("\nuntil \"Season over\"\n") + kTapAway +
          "\nuntil Rewards/Choices/Continue\ntap Rewards/Choices/Continue\nwait 2");
    EXPECT_EQ(Save().totalCoins, coins + 120);
    // A third visit: a season that has been paid must neither show its screen again nor add
    // another 120 coins.
    Drive("tap Ranked/Bar/Back\nuntil Dashboard\nwait 1\n" + std::string(kOpenRanked) + "\nwait 2");
    EXPECT_FALSE(IsShown("SeasonEndScreen*"));
    EXPECT_EQ(Save().totalCoins, coins + 120);
}

// Whoever opened it hears once that it went, whether a tap closed it or the menu went with it.
TEST_F(RankedTest, ADivisionScreenReportsItsEndWithOneWhenTappedAndWhenItsSceneGoes) {
    StartAtMenu();
    Drive(kOpenRanked + std::string("\n") + kTapAway);
    std::vector<int> ends;
    // Every call of the callback is recorded, so a missing report, a repeated one and a wrong
    // value all show in the same comparison.
    const auto open = [&] { NewDivisionScreen::Open(3, 2, {kNoOwner, [&](int value) { ends.push_back(value); }}); };
    open();
    Drive(std::string(kTapAway) + "\nwait 1");
    EXPECT_FALSE(IsShown("NewDivisionScreen*"));
    EXPECT_EQ(ends, std::vector{1});

    open();
    Drive("wait 0.5");
    // Without the screen up, the reload below would have nothing to destroy and the test would
    // prove nothing.
    ASSERT_TRUE(IsShown("NewDivisionScreen*"));
    Hub().getSceneController()->LoadScene("Menu", {}, "MenuReload");
    Drive("until Dashboard\nwait 1");
    // One more entry only: the reload reports the second screen and does not report the first one
    // again.
    EXPECT_EQ(ends, (std::vector{1, 1}));
}

TEST_F(RankedTest, TheBotStepsInOnceHoweverOftenTheSearchGivesUp) {
    StartAtMenu();
    // The search is still running after 1.5 s, well before it would give way to the computer by
    // itself, so the events below are the first it hears.
    Drive(kOpenRanked + std::string("\n") + kTapAway + "\ntap PlayArea/Play\nwait 1.5");
    const Ref<IQVDNetworkController> network = Hub().getQVDNetworkController();
    network->onNoPlayerFound.Raise();
    network->onNoPlayerFound.Raise();
    network->onPlayerLeft.Raise(PlayerNumber{2});
    Drive("until-scene BotGame\nwait 2");
    ASSERT_TRUE(PVPBackend::GetCachedTicketData());
    // The next test raises the event once and also expects 2, so the repeated events here cost no
    // further ticket.
    EXPECT_EQ(PVPBackend::GetCachedTicketData()->tickets, 2);
}

TEST_F(RankedTest, TheBotMatchLoadsEvenWhenTheSearchScreenGoesBeforeIt) {
    StartAtMenu();
    Drive(kOpenRanked + std::string("\n") + kTapAway + "\ntap PlayArea/Play\nwait 1.5");
    Hub().getQVDNetworkController()->onNoPlayerFound.Raise();
    Drive("wait 1");
    // The ticket is spent by now; the screen that spent it goes.
    const Ref<Object> search = Scenes::FindObject("Ranked/Search");
    ASSERT_TRUE(search);
    // From here on the match has to load without the object that asked for it.
    search->Destroy();
    Drive("until-scene BotGame 5\nwait 2");
    ASSERT_TRUE(PVPBackend::GetCachedTicketData());
    EXPECT_EQ(PVPBackend::GetCachedTicketData()->tickets, 2);
}

TEST_F(RankedTest, TheLadderPlacesRatingsAtTheEdgesOfItsSteps) {
    StartAtMenu();
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    ASSERT_TRUE(season);
    const DivisionRange bronze = PVPUtils::calculateDivisionMMR(*season, 4);
    EXPECT_EQ(bronze.maxMMR, 89);
    EXPECT_EQ(bronze.subdivisionsMinMMR, (std::vector<int>{59, 30, 0}));

    struct Case {
        int mmr, division, subdivision;
    };
    // 30 and 29 lie on either side of the Bronze II edge, 89 and 90 on either side of the one
    // between Bronze and Silver. Ratings beyond the ladder are held at its ends: 5000 gives the
    // top step and -5 the bottom one.
    for (const auto& [mmr, division, subdivision] :
         {Case{30, 4, 1}, Case{29, 4, 2}, Case{89, 4, 0}, Case{90, 3, 2}, Case{5000, 0, 0}, Case{-5, 4, 2}}) {
        PvPSeasonPlayerStatus status;
        status.MMR = mmr;
        PVPUtils::FillSeasonPlayerStatusByMMR(status);
        EXPECT_EQ(status.divisionID, division) << mmr;
        EXPECT_EQ(status.subdivisionID, subdivision) << mmr;
    }
    EXPECT_EQ(PVPUtils::GetNextDivisionName(4, 2), "Bronze II");
    // From the best step of a division the next one is the lowest step of the division above.
    EXPECT_EQ(PVPUtils::GetNextDivisionName(4, 0), "Silver III");
    EXPECT_EQ(PVPUtils::GetNextDivisionName(0, 0), "Diamond III");
    EXPECT_EQ(PVPUtils::GetPlayerDisplayInfo().substr(0, 6), "Robin&");
}

TEST_F(RankedTest, AMenuThatCannotReadTheTicketsSaysSoAndTakesThePlayerBack) {
    StartAtMenu();
    // Set only once the menu is up, so that the start itself is not affected by the failure.
    Drive(R"(steer {"failing": ["ExecuteCloudFunction"]})");
    Drive("tap Play\nuntil Cards/Online\nwait 0.5\ntap Cards/Online");
    ExpectText("error.retreving.data");
    EXPECT_FALSE(IsShown("RankedUI/Ranked/Panels/Tickets"));
    Drive("wait 0.6\ntap OneOption/Box/Buttons/Ok\nuntil Dashboard");
}

// Their warnings and errors reach the device's log in every build, not only with --verbose.
TEST_F(RankedTest, TheReminderServiceAndTheOnlineMenuOpenTheirLogChannels) {
    // The mask outlives a single test, so channels opened earlier would otherwise pass for opened
    // here.
    XDebug::ClearMask();
    StartAtMenu();
    EXPECT_TRUE(XDebug::CanLog(Mask::Notifications));
    constexpr Mask kOnlineChannels[] = {Mask::QA, Mask::Localization, Mask::Analytics, Mask::Resources, Mask::TestAB};
    // Closed at the main menu, so it must be the ranked menu that opens them below.
    for (const Mask channel : kOnlineChannels) EXPECT_FALSE(XDebug::CanLog(channel)) << EnumName(channel);
    Drive(kOpenRanked);
    for (const Mask channel : kOnlineChannels) EXPECT_TRUE(XDebug::CanLog(channel)) << EnumName(channel);
}

TEST_F(RankedTest, TheSeasonBannerCountsItsLastDayInTheSingular) {
    StartAtMenu();
    // Only whole days count: the two hours left over neither round the number up nor appear in the
    // text.
    EXPECT_EQ(PVPSeasonBanner::TimeLeftText(TimeSpan(1, 2, 0, 0)), "Ends in 1 day");
    EXPECT_EQ(PVPSeasonBanner::TimeLeftText(TimeSpan(3, 2, 0, 0)), "Ends in 3 days");
}

TEST_F(RankedTest, TheNextAccountDoesNotInheritTheCachedStanding) {
    StartAtMenu();
    const std::string first = PlayerId();
    // A standing that only the first account has; the last check would see 7 if it survived the
    // change.
    PVPBackend::SetCachedPlayerStat("RANK", 7, false);
    ASSERT_TRUE(PVPBackend::IsMe(first));

    Hub().getLoginController()->getNativeLoginController()->OnLogout("3", "4");
    Drive(R"(steer {"signIn": "Accept"})"
          "\nuntil Login/Card\nwait 1\ntap Login/Card/Google\nuntil-gone Login/Card");
    RunThroughLoading();
    // The remaining checks mean something only if the second sign-in really gave another account.
    ASSERT_NE(PlayerId(), first);
    EXPECT_FALSE(PVPBackend::IsMe(first));
    // 0 is the fallback passed in the call.
    EXPECT_EQ(PVPBackend::GetCachedPlayerStat("RANK", 0), 0);
}

TEST_F(RankedTest, WithoutASeasonNothingIsActiveAndNoResultIsSent) {
    StartReturning();
    // Withheld before the loading runs, since that is when the game would pick the season up.
    Drive(R"(steer {"droppedTitleData": ["PVP_SeasonData"]})");
    RunThroughLoading();
    EXPECT_FALSE(PVPUtils::IsSeasonActive());

    std::string error;
    PVPBackend::QueryUpdateMMR(1, {}, {kNoOwner, [&](const std::string& message) { error = message; }});
    // Nothing is driven in between, so the error has to be reported before the call returns.
    EXPECT_EQ(error, "Season Data is null");
    Drive("focus off");
    for (const int reminder : {24, 25, 26}) EXPECT_FALSE(Outside().notifications.Scheduled().contains(reminder));
}

}  // namespace
}  // namespace strivix
