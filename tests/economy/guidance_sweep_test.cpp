#include "app/utilities/server_time.h"
#include "economy/club/star_helpers.h"
#include "economy/stars_test.h"

namespace strivix {
namespace {

/// One road through the club's and the market's guidance. Every star costs 100 coins.
struct Road {
    std::string name;
    int coins;          ///< Below, at or above the price: the market's guidance runs only for the price.
    const char* leave;  ///< How a market without its guidance is left, once a star has been signed there.
    int closeAt;        ///< The game is closed after that many of the player's touches, or never.
};

/// Walks the guidance as a player would, doing what each step points at, and closing the game once on the way. After
/// every touch the club still holds each star that it held, and the road ends with a full team and the way back.
class GuidanceSweepTest : public StarsTest, public testing::WithParamInterface<Road> {
protected:
    /// Does what the screen asks for; false once the guidance is done.
    bool Act() {
        const auto shown = [](std::string_view path) { return IsShown(path); };
        if (shown("ClubGuidance/Welcome") || shown("ClubGuidance/LinedUp") || shown("ClubGuidance/Contracts") ||
            shown("MarketGuidance/Welcome")) {
            Drive("drag 640 400 640 400 0.1");
        } else if (shown("ClubGuidance/PickFirstSlot")) {
            Drive("tap Team/FirstSlot");
        } else if (shown("ClubGuidance/PickSecondSlot")) {
            Drive("tap Team/SecondSlot");
        } else if (shown("ClubGuidance/PickFirstStar") || shown("ClubGuidance/PickSecondStar")) {
            Drive("tap Star" + std::to_string(Save().inventoryStars.back()));
        } else if (shown("ClubGuidance/GoToMarket")) {
            Drive("tap Bench/BuyStars");
        } else if (shown("MarketGuidance/SignOne")) {
            Drive("tap Slot0/Details/Get\nuntil Signing 3");
        } else if (shown("ClubGuidance/GoBack")) {
            Drive("tap Club/TitleBar/Back\nuntil Dashboard 3");
            return false;
        } else if (shown("MenuUI/Market") && !shown("MarketGuidance/Celebrate") && !shown("MarketGuidance/GoToClub")) {
            // Without its guidance: a star signed, and the market left.
            if (!signedOutside) {
                Drive("tap Slot0/Details/Get\nuntil Signing/Corner/Skip 3\nwait 1\ntap Signing/Corner/Skip\nwait 1");
                signedOutside = true;
            }
            Drive(std::string("tap ") + GetParam().leave);
        } else if (shown("MarketGuidance/GoToClub")) {
            Drive("tap Foot/Actions/ToClub");
        } else if (shown("Dashboard")) {
            OpenClub();
        }
        return true;
    }

    std::vector<int> Held() const {
        std::vector<int> held = Save().selectedStars;
        held.insert(held.end(), Save().inventoryStars.begin(), Save().inventoryStars.end());
        return held;
    }

    bool signedOutside = false;
};

TEST_P(GuidanceSweepTest, EndsWithAFullTeamAndLosesNoStar) {
    const Road& road = GetParam();
    UseCatalogue(5);
    StartWith(fmt::format(R"("isTeamManagementftue": false, "isFerrovaMarketftue": false, "teamManagementftueIndex": 0,
                             "totalCoins": {}, "selectedStars": [], "starSlotLocation": [], "inventoryStars": [1],
                             "marketPlayerPool": [{{"slotID": 0, "playerId": 3}}, {{"slotID": 1, "playerId": 4}},
                                                  {{"slotID": 2, "playerId": 5}}])",
                          road.coins));
    Save().SetLastReRollTime(ServerTime::GetCurrentTimeUTC() - TimeSpan(3, 0, 0));
    OpenClub();
    std::vector<int> held = Held();
    int touches = 0;
    for (bool goesOn = true; goesOn; ++touches) {
        ASSERT_LT(touches, 40) << "the guidance goes round";
        Drive("wait 1.5");
        goesOn = Act();
        Drive("wait 0.5");
        for (const int star : held) ASSERT_TRUE(HoldsStar(Save(), star)) << "star " << star << " lost at " << touches;
        held = Held();
        if (touches == road.closeAt) Restart();
    }
    EXPECT_TRUE(Save().isTeamManagementftue);
    EXPECT_EQ(Save().selectedStars.size(), 2u);
    EXPECT_EQ(Save().selectedStars.front(), 1);
}

/// Each price's side, each way out of a market without its guidance, and the game closed after each touch on the way.
std::vector<Road> Roads() {
    std::vector<Road> roads;
    for (const auto& [coins, price] : {std::pair{99, "BelowThePrice"}, {100, "AtThePrice"}, {101, "AboveThePrice"}}) {
        for (const auto& [leave, how] :
             {std::pair{"Market/TitleBar/Back", "LeftByBack"}, {"Foot/Actions/ToClub", "LeftForTheClub"}}) {
            roads.push_back({std::string(price) + how, coins, leave, -1});
            if (coins == 101) continue;
            for (int touch = 0; touch < 12; ++touch) {
                roads.push_back(
                    {std::string(price) + how + "ClosedAfterTouch" + std::to_string(touch), coins, leave, touch});
            }
        }
    }
    return roads;
}

INSTANTIATE_TEST_SUITE_P(Roads, GuidanceSweepTest, testing::ValuesIn(Roads()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace strivix
