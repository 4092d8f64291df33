/*
 * Drives the star market through its screens and checks the save, the pool of three offers and
 * what is shown afterwards. Most tests write a save, set the countdown, open the market and then
 * play a script of taps and waits through Drive. Changes to the title data come before the start,
 * while LeaveOnCountdown comes after it, since it writes to the running game's save. The fixed
 * cases pin down single rules of price, pool and countdown. The last test trades at random and
 * compares the save with its own books after each turn.
 */
#include <cstdlib>
#include <set>

#include "app/records/game_data.h"
#include "app/ui/view_resource.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/server_time.h"
#include "economy/club/star_helpers.h"
#include "economy/market/ferrova_market_view.h"
#include "economy/market/market_roll.h"
#include "economy/market/player_slot.h"
#include "economy/market/star_price.h"
#include "economy/stars_test.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr char kNoOffers[] = "[]";

class MarketTest : public StarsTest {
protected:
    // The first offer is left open whatever othersBought says, so with true a single purchase in
    // slot 0 sells out the pool. The doubled braces are fmt's escape for the braces of the JSON.
    static std::string PoolOf(int first, int second, int third, bool othersBought = false) {
        return fmt::format(
            R"("marketPlayerPool": [{{"slotID": 0, "playerId": {0}}}, {{"slotID": 1, "playerId": {1}, "isPurchased": {3}}}, {{"slotID": 2, "playerId": {2}, "isPurchased": {3}}}])",
            first, second, third, othersBought);
    }
    /// Of the four hours between re-rolls.
    static void LeaveOnCountdown(TimeSpan left) {
        // The time left is turned into the moment of the last re-roll: with one hour left, that is
        // now - 4 h + 1 h, three hours ago. A negative value puts it more than four hours back, so
        // the countdown is already over.
        Save().SetLastReRollTime(ServerTime::GetCurrentTimeUTC() - TimeSpan(4, 0, 0) + left);
    }
    // Counts the events that still wait to be sent, so the test that uses it first sets
    // IsAnalyticsReady to false.
    static int ReRollsReported() {
        return static_cast<int>(std::ranges::count_if(
            Sender().PendingEvents(), [](const auto& event) { return event.eventName == "HubReRoll"; }));
    }
    /// With an hour on the countdown.
    void OpenWith(const std::string& gameData) {
        // The countdown is set between the start and the opening: it needs the save that StartWith
        // sets up, and a countdown that has run out would re-roll the given pool as the market
        // opens.
        StartWith(gameData);
        LeaveOnCountdown({1, 0, 0});
        OpenMarket();
    }
    // Signs the star and cuts its celebration short with a tap. The price must be within the
    // player's means and the bench must have room, or no celebration appears to wait for.
    void Buy(const std::string& slot) {
        Drive("tap " + slot + "/Details/Get\nuntil Signing 1\ntap Signing\nuntil-gone Signing 0.5");
    }
};

TEST_F(MarketTest, AnExhaustedTierPassesOnlyToLaterOnes) {
    StartAtMenu();
    ReRollStarConfigurator odds;
    odds.slotConfigs = {{0, {{60, {1}}, {30, {2}}, {10, {3}}}}};
    // Collects the different results of 200 draws. An outcome with a chance of 10 in 100 is missed
    // by all of them with a probability of 0.9^200, less than one in a billion, so comparing whole
    // sets is dependable.
    const auto drawsWithout = [&](const Ids& held) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(GetRandStarFromMarket(odds, 0, held));
        return drawn;
    };
    // The 60 of the held star 1 go to the tiers after it, so nothing comes back unavailable.
    EXPECT_EQ(drawsWithout({1}), (std::set{2, 3}));
    // The last tier has none after it, so its share of the draws yields kUnavailableStar rather
    // than going back to stars 1 and 2.
    EXPECT_EQ(drawsWithout({3}), (std::set{kUnavailableStar, 1, 2}));
}

TEST_F(MarketTest, ThePublishedStarsAndOddsFitTheScreens) {
    StartAtMenu();
    const Shared<Stars> stars = Provider().getStarPlayersData();
    for (const Shared<StarPlayerData>& star : stars->starPlayersData) {
        SCOPED_TRACE(star->playerName);
        EXPECT_LE(star->consumptionCount, 12);
        // One amount for each number of matches from none up to consumptionCount, hence the one
        // more.
        EXPECT_EQ(std::ssize(star->sellAmounts), star->consumptionCount + 1);
        EXPECT_GT(star->id, 0);
        EXPECT_TRUE(Hub().getAddressableController()->getTeamsConfig()->Find(ToText(star->teamId)));
        EXPECT_TRUE(star->purchaseType == LootBoxUnlockType::COIN || star->purchaseType == LootBoxUnlockType::TOKEN);
        EXPECT_EQ(star->maxConsumptionCount, 0);  // The market draws it as the matches used.
        EXPECT_TRUE(Hub().getAddressableController()->getPrefabsData(star->star3DAIKey)) << star->star3DAIKey;
        if (star->purchaseType == LootBoxUnlockType::COIN) {
            // Compared with what the star costs at present, the discounted price if there is one
            // and the full price otherwise. Were the amount not lower, buying and then selling at
            // it would cost nothing or even earn coins.
            EXPECT_LT(star->sellAmounts[0], DiscountedCost(*star, Save()).value_or(star->purchaseValue));
        }
        for (const std::string& key :
             {star->playerProfileImageKey, star->playerFullImageKey, star->playerBGImageKey,
              star->playerBGHighlightImageKey, star->slotBGImageKey, star->playerPositionImageKey,
              star->playerPurchaseCardHeaderImageKey, star->playerPurchaseCardBGImageKey}) {
            EXPECT_TRUE(RemoteImage(Hub(), key)) << key;
        }
    }
    for (const int starting : {1, 2, 3, 4}) EXPECT_TRUE(stars->Find(starting)) << starting;
    const Shared<QVD_CustomGameData> game = Provider().getGameData();
    EXPECT_EQ(game->maxPlayerAllies, 2);
    EXPECT_EQ(game->maxStarsInInventory, 9);
    EXPECT_EQ(game->initialInventoryStars, Ids{1});

    // Each slot always draws somebody, even for a player with a full bench and a team.
    const Shared<ReRollStarConfigurator> odds = Provider().getReRollStarData();
    EXPECT_GT(odds->reRollRefreshTimerMins, 0);
    EXPECT_LT(odds->reRollRefreshTimerMins, 24 * 60);
    ASSERT_EQ(odds->slotConfigs.size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const SlotConfigHUB& tiers = odds->slotConfigs[slot];
        EXPECT_EQ(tiers.slotId, slot);
        ASSERT_FALSE(tiers.slotConfig.empty());
        int weights = 0;
        for (const SlotPropertiesHUB& tier : tiers.slotConfig) {
            weights += tier.probability;
            for (const int starId : tier.starIDs) EXPECT_TRUE(stars->Find(starId)) << starId;
        }
        EXPECT_EQ(weights, 100);
        // A draw passes on to later tiers, so the last one must not run dry. With a bench of 9 it
        // needs at least 14 stars; a full bench and a team of two hold 11, which leaves at least
        // three.
        EXPECT_GT(std::ssize(tiers.slotConfig.back().starIDs), game->maxStarsInInventory + 4);
    }
    // A player who holds just the starting star must be able to pay for the first slot's offer out
    // of the starting coins. The draw is random, so it is repeated.
    for (int i = 0; i < 100; ++i) {
        const int firstOffer = GetRandStarFromMarket(*Provider().getReRollStarData(), 0, {1});
        EXPECT_LE(stars->Find(firstOffer)->purchaseValue, Constants::STARTING_COIN);
    }
}

TEST_F(MarketTest, EveryStarsNameReadsOnOneLineOfEachCardThatShowsIt) {
    StartAtMenu();
    // Puts each published name in turn into the one label at the path, so a single card stands for
    // all stars. The screen with that label must be open.
    const auto readEveryName = [&](std::string_view path) {
        const Ref<Object> object = Scenes::FindObject(path);
        ASSERT_TRUE(object) << path;
        const Ref<Label> name = object->Get<Label>();
        for (const Shared<StarPlayerData>& star : Provider().getStarPlayersData()->starPlayersData) {
            name->SetPlainText(star->playerName);
            EXPECT_FALSE(name->IsClipped()) << star->playerName << " on " << path;
            // The height tells the number of lines: one line stays below one and a half times the
            // font size, and a second would go beyond it.
            EXPECT_LT(name->TextRect().Size().y, 1.5f * name->ShownSize()) << star->playerName << " on " << path;
        }
    };
    OpenMarket();
    readEveryName("Slot0/Details/Facts/Plate/Name");
    Drive("tap Market/TitleBar/Back\nuntil Dashboard\nwait 0.5");
    Drive("tap ClubButton\nuntil MenuUI/Club\nwait 0.5");
    readEveryName("FirstSlot/Name");
    readEveryName("Team/Details/Facts/Plate/Name");
}

TEST_F(MarketTest, EachCardsPriceSitsClearOfItsContracts) {
    StartAtMenu();
    OpenMarket();
    for (const char* slot : {"Slot0", "Slot1", "Slot2"}) {
        // Screen rectangles share one coordinate system, so widgets under different parents can be
        // compared.
        const auto rectOf = [&](const std::string& path) {
            return Scenes::FindObject(slot + path)->Get<Widget>()->ScreenRect();
        };
        EXPECT_TRUE(rectOf("/Details/Get").Intersection(rectOf("/Details/Facts/Contract")).Empty()) << slot;
    }
}

// The coins go at the tap, 2000 - 1949 = 51, while the purchase event waits until the celebration
// is gone. Hence the count of 0 with the celebration still up and 1 after it.
TEST_F(MarketTest, TheOfferChargesItsShownPriceAndCountsOnceCelebrated) {
    OpenWith(R"("totalCoins": 2000)");
    int legends = 0;
    FerrovaMarketView::OnLegendStarPurchase.Add(Scenes::FindObject("MenuUI/Market"), [&] { ++legends; });
    Drive("check-texts\ntap \"1949\"\nwait 2.5");
    EXPECT_EQ(Save().totalCoins, 51);
    EXPECT_EQ(legends, 0);
    Drive("until-gone Signing 1");
    EXPECT_EQ(legends, 1);
    EXPECT_EQ(Save().inventoryStars, Ids{27});
}

// With no coins at all, the purchase succeeds only if a full discount really brings the price to
// 0. Star 3 is on the bench by the time of the re-roll, so it must not be drawn again.
TEST_F(MarketTest, AFullDiscountIsFreeAndItsBadgeLeavesWithIt) {
    UseCatalogue(9, R"({"discount": 100})");
    OpenWith(R"("totalCoins": 0, )" + PoolOf(3, 4, 5, /*othersBought=*/true));
    EXPECT_TRUE(IsShown("Slot0/Details/Discount"));
    Buy("Slot0");  // The last of the three, so all are re-rolled.
    EXPECT_EQ(Save().totalCoins, 0);
    EXPECT_EQ(Save().inventoryStars, Ids{3});
    EXPECT_FALSE(Contains(Pool(), 3));
    EXPECT_FALSE(IsShown("Slot0/Details/Discount"));
}

// Star 27 is in the team and not on the bench, so the offer has to look at both places to show it
// as bought.
TEST_F(MarketTest, ALinedUpStarCannotBeBoughtAgain) {
    StartWith(R"("totalCoins": 5000, "selectedStars": [1, 27])");
    OpenScreen<FerrovaMarketView>(Hub().getViewResource()->FERROVA_MARKET_UI_PANEL, &Hub(),
                                  ClubManagerNextScreen::DASHBOARD, "27");
    Drive("wait 1");
    EXPECT_TRUE(Scenes::FindObject("OfferSlot")->Get<PlayerSlot>()->IsPurchased());
    EXPECT_EQ(Save().totalCoins, 5000);
}

TEST_F(MarketTest, AnOfferThatHasEndedIsGoneAtTheNextOpening) {
    OverrideTitleData(
        "popup_panel_data_v3",
        R"([{"id": 1, "startDateTime": "2026-03-01 00:00:00", "endDateTime": "2026-03-04 12:01:00", "items": [{"linkToId": "27"}]}])");
    OpenWith("");
    EXPECT_TRUE(IsShown("Stalls/Offer"));
    // A minute's wait takes the clock past the offer's end at 12:01, which works as long as the
    // test's clock starts within the minute before it. Going to the club and back opens the market
    // anew.
    Drive("wait 60\ntap ToClub\ntap BuyStars\nwait 1");
    EXPECT_FALSE(IsShown("Stalls/Offer"));
}

TEST_F(MarketTest, TheGuidanceStartsOnlyForCoinsEnoughForTheFirstStar) {
    UseCatalogue(5, R"({"purchaseValue": 500})");
    StartWith(R"("totalCoins": 100, "isFerrovaMarketftue": false, "teamManagementftueIndex": 0, )" + PoolOf(3, 4, 5));
    LeaveOnCountdown({1, 0, 0});
    // As for a player whom the club's guidance sends on, one star short; the main menu offers the market only
    // afterwards.
    Save().isTeamManagementftue = false;
    Save().selectedStars = {1};
    Save().inventoryStars.clear();
    // Goes through the dashboard's controller, because the main menu has no open way to the market
    // at this stage.
    const auto open = [this] {
        Hub().getDashboardController()->ActivateFerrovaMarketView(FerrovaMarketNextScreen::DASHBOARD,
                                                                  ClubManagerNextScreen::DASHBOARD);
        Drive("until MenuUI/Market\nwait 0.5");
    };
    open();
    EXPECT_FALSE(IsShown("MarketGuidance"));
    EXPECT_EQ(Save().teamManagementftueIndex, 0);

    // The guidance is decided as the market opens, so the market is left before the coins change.
    // 500 is exactly the price, which shows that equal is enough.
    Drive("tap Market/TitleBar/Back\nuntil Dashboard");
    Save().totalCoins = 500;
    open();
    EXPECT_TRUE(IsShown("MarketGuidance"));
    EXPECT_EQ(Save().teamManagementftueIndex, 1);
}

// Nine stars are the most that a bench holds. The coins stay at the 175 that this save starts
// with, so the refusal comes before any charge.
TEST_F(MarketTest, AFullBenchIsRefused) {
    OpenWith(R"("inventoryStars": [11, 12, 13, 14, 15, 16, 17, 18, 19])");
    Drive("tap Slot0/Details/Get");
    ExpectText("hub_max_limit_header");
    EXPECT_EQ(Save().totalCoins, 175);
}

// A re-roll costs 40, so 39 is one coin short. The way through the store must neither roll the
// pool nor touch the coins.
TEST_F(MarketTest, AShortageLeadsToTheStoreAndBack) {
    OpenWith(R"("totalCoins": 39)");
    const Ids before = Pool();
    Drive("tap ReRoll\nwait 0.6\ntap \"" + Translate("get.coins") + "\"\ntap Store/Bar/Back\nuntil MenuUI/Market");
    EXPECT_EQ(Pool(), before);
    EXPECT_EQ(Save().totalCoins, 39);
}

// 175 - 40 leaves 135. The restart reads the save back, so the new pool and the charge must both
// have been stored, and lastReRollTime must be the same as before since paying does not start a
// new countdown.
TEST_F(MarketTest, APaidReRollStaysPaidAndKeepsTheCountdown) {
    OpenWith(PoolOf(28, 29, 30));
    const std::string started = Save().lastReRollTime;
    Drive("tap ReRoll");
    const Ids rolled = Pool();
    Restart();
    OpenMarket();
    EXPECT_NE(rolled, (Ids{28, 29, 30}));
    EXPECT_EQ(Pool(), rolled);
    EXPECT_EQ(Save().totalCoins, 135);
    EXPECT_EQ(Save().lastReRollTime, started);
}

// Two causes for a re-roll meet here: the purchase sells out the pool, and the two seconds left
// run out while the celebration is up. Both together may report one re-roll, and the final wait
// leaves time for a wrong second one to show.
TEST_F(MarketTest, ATimeOutDuringTheCelebrationConfirmsTheStarAndReRollsOnce) {
    StartWith(PoolOf(3, 4, 5, /*othersBought=*/true));
    LeaveOnCountdown({0, 0, 2});
    OpenMarket();
    Sender().IsAnalyticsReady = false;
    int purchases = 0;
    FerrovaMarketView::OnStarPurchase.Add(Scenes::FindObject("MenuUI/Market"), [&] { ++purchases; });
    Drive("tap Slot0/Details/Get\nuntil-gone Signing 2.5\nwait 4");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(ReRollsReported(), 1);
    EXPECT_FALSE(Contains(Pool(), 3));
}

TEST_F(MarketTest, ACountdownThatRanOutReRollsAtOpeningAndStopsAtClosing) {
    // 0.1 minutes are six seconds, so the 15 seconds after closing would see at least two re-rolls
    // if the countdown went on running.
    OverrideTitleData("reRollStar_data_v3", R"({"reRollRefreshTimerMins": 0.1})");
    StartWith(PoolOf(28, 29, 30));
    OpenMarket();
    const Ids rolled = Pool();
    EXPECT_NE(rolled, (Ids{28, 29, 30}));
    Drive("tap Market/TitleBar/Back\nwait 15");
    EXPECT_EQ(Pool(), rolled);
}

TEST_F(MarketTest, OnlyAFinishedVideoShortensTheWait) {
    OverrideTitleData("special_event_data_v2", "[]");  // Their reminders would compete with the market's.
    StartWith(PoolOf(28, 29, 30));
    LeaveOnCountdown({1, 30, 30});
    OpenMarket();
    // The video closed early leaves the countdown running from 01:30:30 to 01:30:25. The finished
    // one takes an hour off, to 00:30:20, and the shorter wait outlasts a visit to the club.
    // Losing focus then schedules the market's reminder, id 22.
    Drive(R"(steer {"ads":"CloseEarly"}
             tap Actions/Video
             until "01:30:25"
             steer {"ads":"FinishAtOnce"}
             tap Actions/Video
             until "00:30:20"
             tap ToClub
             tap BuyStars
             until "00:30:10"
             focus off
             wait 0.1
             expect reminders /scheduled contains {"id":22}
             focus on)");
    EXPECT_EQ(Pool(), (Ids{28, 29, 30}));
    // An hour off the half hour that is left ends the countdown, so the pool is re-rolled and a
    // new four hours begin.
    Drive("tap Actions/Video\nuntil \"03:59:55\"");
    EXPECT_NE(Pool(), (Ids{28, 29, 30}));
    // Three videos were started, but the one closed early does not count.
    EXPECT_EQ(Save().reRollAdsCount, 2);
}

TEST_F(MarketTest, ACollectorIsOfferedWhatIsLeftAndKeepsThatPool) {
    UseCatalogue(4);
    OpenWith(R"("inventoryStars": [3])");
    // Star 4 is the one star left to draw. The two empty slots are part of a valid pool, so coming
    // back from the club must not roll it again.
    EXPECT_EQ(Pool(), (Ids{4, kUnavailableStar, kUnavailableStar}));
    EXPECT_TRUE(IsShown("Slot1/Unavailable"));
    Drive("tap ToClub\ntap BuyStars\nwait 1");
    Buy("Slot0");
    // The parentheses matter: this is three times kUnavailableStar, while braces would make a list
    // of two numbers. Empty slots count as sold out, so buying star 4 re-rolls the pool, with
    // nobody left to draw.
    EXPECT_EQ(Pool(), Ids(3, kUnavailableStar));
}

/// A catalogue of stars 1 to `catalogue`, and a player who holds stars 3 to `firstUnheld` - 1.
struct Collection {
    int catalogue;
    // With 9 the player holds stars 3 to 8, six of the nine places on the bench; with 12, stars 3
    // to 11 fill it from the start.
    int firstUnheld;
};

/// Trades at random, and keeps books of its own to check the save against: buys, line-ups, sales, releases, paid
/// re-rolls, re-rolls by time-out and by video, and closing the game in between. STRIVIX_TRADING_TURNS and
/// STRIVIX_TRADING_SEED make a run longer or different.
class TradingTest : public MarketTest, public testing::WithParamInterface<Collection> {
protected:
    // A variable that is unset or does not hold a number gives the fallback.
    static int Setting(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? ParseInt(value).value_or(fallback) : fallback;
    }

    void BuyAny() {
        const int slot = dice.Range(0, 3);
        // A copy, taken before the tap, because a purchase that sells out the pool replaces its
        // entries.
        const MarketPoolData entry = *Save().marketPlayerPool[slot];
        if (entry.isPurchased || entry.playerId == kUnavailableStar) return;
        // Read before the tap too, since it decides which outcome to expect. A refusal leaves the
        // books as they are.
        const bool isBenchFull = Save().inventoryStars.size() >= 9;
        Drive(fmt::format("tap Slot{}/Details/Get", slot));
        if (isBenchFull) {
            ExpectText("hub_max_limit_header");
            return Drive("wait 0.6\ntap \"OK\"\nwait 0.6");
        }
        // The insertion fails if the market has sold a star that the player already holds.
        EXPECT_TRUE(held.insert(entry.playerId).second);
        coins -= 100;
        // The books are charged before this, so a purchase that was stored only after the
        // celebration would show up as a difference once the game is back.
        if (dice.Range(0, 8) == 0) return RestartIntoMarket();  // In the middle of the celebration.
        Drive("tap Signing");
    }

    void VisitClub() {
        Drive("tap ToClub\nuntil MenuUI/Club\nwait 0.3");
        // One to three moves, as the upper end of Range is left out. The bench is looked at before
        // each, because MoveAnyStar needs a star to pick.
        for (int moves = dice.Range(1, 4); moves > 0 && !Save().inventoryStars.empty(); --moves) MoveAnyStar();
        Drive("tap BuyStars\nuntil MenuUI/Market\nwait 0.3");
    }

    void MoveAnyStar() {
        const Ids& bench = Save().inventoryStars;
        const int inView = std::min<int>(bench.size(), 4);
        // Picks among the last four stars of the bench at most, those that can be tapped without
        // scrolling. For a bench of six, these are the indices 5 down to 2.
        const int starId = bench[bench.size() - 1 - dice.Range(0, inView)];
        Drive(fmt::format("tap Captain\ntap Star{}", starId));
        switch (dice.Range(0, 6)) {
            case 0:
                // The double tap must count as one sale: a second 30 coins would break the books.
                Drive(fmt::format("tap Star{}/Actions/Sell\nwait 0.3\ndouble-tap ConfirmSale\nwait 0.3", starId));
                held.erase(starId);
                coins += 30;
                return;
            case 1:
                Drive(fmt::format("tap Star{}/Actions/Release\nwait 0.6\ntap DeleteData/Box/Buttons/Ok\nwait 0.6",
                                  starId));
                held.erase(starId);
                return;
            default:
                // Four of the six outcomes come here. The books do not change, since a star in the
                // team is still held and one that it replaces goes back to the bench.
                Drive(
                    fmt::format("tap {}\ntap-if Star{}/TeamUp", dice.Range(0, 2) ? "FirstSlot" : "SecondSlot", starId));
                EXPECT_TRUE(Contains(Save().selectedStars, starId));
        }
    }

    void PayForReRoll() {
        Drive("tap ReRoll");
        coins -= 40;
    }

    /// The countdown is over by the next opening.
    void WaitForFreeReRoll() {
        // The last re-roll is put five hours back, one more than the countdown lasts. The market
        // is then left and entered again, and the books stay unchanged because this re-roll is
        // free.
        LeaveOnCountdown({-1, 0, 0});
        Drive("tap ToClub\nuntil MenuUI/Club\nwait 0.3\ntap BuyStars\nuntil MenuUI/Market\nwait 0.3");
    }

    /// An hour off the countdown, which a few of them end.
    void WatchVideo() { Drive("tap Actions/Video\nwait 1.5"); }

    void RestartIntoMarket() {
        Restart();
        OpenMarket();
    }

    void CheckBooks() {
        // A multiset keeps repeats, so a star stored both in the team and on the bench differs
        // from the books, where it stands once.
        std::multiset<int> stored(Save().selectedStars.begin(), Save().selectedStars.end());
        stored.insert(Save().inventoryStars.begin(), Save().inventoryStars.end());
        EXPECT_EQ(stored, std::multiset(held.begin(), held.end()));
        EXPECT_EQ(Save().totalCoins, coins);
        EXPECT_LE(Save().selectedStars.size(), 2u);
    }

    /// Three slots in order, each a different star that the player did not hold when it was rolled.
    void CheckPool() {
        const auto& pool = Save().marketPlayerPool;
        ASSERT_EQ(pool.size(), 3u);
        std::set<int> offered;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(pool[slot]->slotID, slot);
            const int starId = pool[slot]->playerId;
            // Several slots may be empty at once, so these are left out of the check for repeats.
            if (starId == kUnavailableStar) continue;
            EXPECT_TRUE(offered.insert(starId).second) << starId;
            // A star bought from this pool stays in its slot, marked as purchased, while the
            // player holds it. An offer still open must be for a star not held.
            EXPECT_TRUE(pool[slot]->isPurchased || !HoldsStar(Save(), starId)) << starId;
        }
    }

    // The seed is fixed unless the environment gives another, so a failing run can be repeated.
    RandomSource dice{static_cast<uint32_t>(Setting("STRIVIX_TRADING_SEED", 7))};
    std::set<int> held;
    // Must equal the totalCoins that the test writes into the save. A turn spends 100 at most, so
    // the default 200 turns cannot run short.
    int coins = 100'000;
};

TEST_P(TradingTest, NeverLosesOrDuplicatesAStarOrACoin) {
    UseCatalogue(GetParam().catalogue);
    OverrideTitleData("popup_panel_data_v3", kNoOffers);
    OverrideTitleData("special_event_data_v2", "[]");
    std::string bench;
    // The books and the save's bench are filled from the same loop, so they agree before the first
    // turn.
    for (int starId = 3; starId < GetParam().firstUnheld; ++starId) {
        held.insert(starId);
        bench += (bench.empty() ? "" : ", ") + ToText(starId);
    }
    OpenWith(R"("totalCoins": 100000, "selectedStars": [], "inventoryStars": [)" + bench + "]");
    Drive(R"(steer {"ads":"FinishAtOnce"})");
    const int turns = Setting("STRIVIX_TRADING_TURNS", 200);
    // Stops at the first failure, since later turns would only repeat a difference in the books.
    for (int turn = 0; turn < turns && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        // Of 24 equally likely values, 9 buy, 6 visit the club, 3 pay for a re-roll, and 2 each
        // watch a video, wait for a free re-roll or restart. Each branch must end in the market,
        // where the next turn begins.
        const int choice = dice.Range(0, 24);
        if (choice < 9) {
            BuyAny();
        } else if (choice < 15) {
            VisitClub();
        } else if (choice < 18) {
            PayForReRoll();
        } else if (choice < 20) {
            WatchVideo();
        } else if (choice < 22) {
            WaitForFreeReRoll();
        } else {
            RestartIntoMarket();
        }
        Drive("until MenuUI/Market 2\nuntil ReRoll 2");  // Nothing is left hanging.
        CheckBooks();
        CheckPool();
    }
}

// A few stars for a collector who holds nearly all of them, many for one who holds few.
INSTANTIATE_TEST_SUITE_P(Catalogues, TradingTest,
                         testing::Values(Collection{30, 9}, Collection{10, 9}, Collection{12, 12}));

}  // namespace

}  // namespace strivix
