#include "economy/club/star_helpers.h"
#include "economy/stars_test.h"
#include "engine/ui/inspection.h"
#include "liveops/popups/i_popup_panel_controller.h"

namespace strivix {
namespace {

/// Where a player stands in the club's and the market's guidance, as the save holds it.
struct Stage {
    const char* name;
    const char* gameData;
    std::vector<int> held;  ///< The stars that the club holds after the login.
    const char* club;       ///< What the club's guidance says first, or nothing once it is done.
};

struct Reminder {
    int id;
    const char* opens;  ///< What a player meets once the loading is over.
};

const Stage kStages[] = {
    {"BeforeTheClub",
     R"("selectedStars": [], "starSlotLocation": [], "starConsumptionData": [])",
     {1},
     "This is your locker room! For three-a-side you need two stars beside you."},
    {"StarSigned",
     R"("selectedStars": [1], "inventoryStars": [5], "starSlotLocation": [0, -1], "teamManagementftueIndex": 1,
        "isFerrovaMarketftue": true)",
     {1, 5},
     "Now tap the other place in your team."},
    {"MarketFirst",
     R"("selectedStars": [], "inventoryStars": [1, 8], "starSlotLocation": [], "teamManagementftueIndex": 1,
        "isFerrovaMarketftue": true)",
     {1, 8},
     "This is your locker room! For three-a-side you need two stars beside you."},
    {"GuidanceDone", R"("isTeamManagementftue": true, "isFerrovaMarketftue": true)", {1, 2}, nullptr},
};

const Reminder kReminders[] = {
    {13, "until MenuUI/Missions"}, {16, "until MenuUI/Store"},  {22, "until MenuUI/Market"},
    {24, "until-scene PVPMenu"},   {28, "until MenuUI/Avatar"}, {1005, "until MenuUI/Events"},
};

class GuidanceReminderTest : public StarsTest, public testing::WithParamInterface<std::tuple<Reminder, Stage>> {};

/// A reminder that opens a screen does so at every stage of the guidance, but one that the main menu still keeps
/// closed: the market's reminder then opens the club, whose guidance leads there, at the step that the club calls for.
/// Whichever opens, it has a way on, and the club keeps every star.
TEST_P(GuidanceReminderTest, OpensAScreenWithAWayOnAndTheClubKeepsItsStars) {
    const auto& [reminder, stage] = GetParam();
    options.desktop.launchNotification = reminder.id;
    options.save = Json::Parse(fmt::format(R"({{"gameData": {{"currentLevel": 7, "isTeamManagementftue": false,
                                              "isFerrovaMarketftue": false, {}}}}})",
                                           stage.gameData))
                       .value();
    Start();
    const bool toTheClub = reminder.id == 22 && stage.club;
    Drive((toTheClub ? std::string("until MenuUI/Club") : std::string(reminder.opens)) + " 60\nwait 1");
    if (toTheClub) Drive(fmt::format("until \"{}\" 3\nwait 1\ncheck-controls", stage.club));
    // The welcome moves on with a tap anywhere, to a step that points at what to do.
    if (toTheClub && Scenes::FindObject("ClubGuidance/Welcome")) {
        Drive("drag 640 400 640 400 0.1\nuntil \"Tap this empty place in your team.\" 3\nwait 1\ncheck-controls");
    }
    EXPECT_FALSE(ReachableControls().empty()) << "no way on";
    for (const int star : stage.held) EXPECT_TRUE(HoldsStar(Save(), star)) << "star " << star << " is gone";
    EXPECT_EQ(Save().selectedStars.size() + Save().inventoryStars.size(), stage.held.size());
}

INSTANTIATE_TEST_SUITE_P(Roads, GuidanceReminderTest,
                         testing::Combine(testing::ValuesIn(kReminders), testing::ValuesIn(kStages)),
                         [](const auto& info) {
                             return "Id" + std::to_string(std::get<0>(info.param).id) + "_" +
                                    std::get<1>(info.param).name;
                         });

/// What a promotion leads to, for a player who has not yet been through the club's guidance: a star on offer, or a
/// banner whose button leads to the market.
struct Promotion {
    const char* name;
    const char* popup;  ///< Its members in the title data, besides its dates.
    const char* tap;    ///< What the player taps in it.
};

const Promotion kPromotions[] = {
    {"StarOffer", R"("id": 1, "type": 0, "items": [{"type": 0, "linkToId": "8"}])", "Items/OfferItem"},
    {"JumpToTheMarket", R"("id": 1, "type": 2, "items": [{"type": 8, "linkToId": "JUMP_TO_HUB"}])", "Banner/Go"},
};

class GuidancePromotionTest : public StarsTest, public testing::WithParamInterface<Promotion> {};

/// A promotion that leads to the market while the main menu still keeps it closed opens the club, whose guidance
/// leads there, rather than the market's guidance signing a star before the club's first visit.
TEST_P(GuidancePromotionTest, OpensTheClubWhileTheMenuKeepsTheMarketClosed) {
    OverrideTitleData("popup_panel_data_v3",
                      fmt::format(R"([{{"startDateTime": "2020-01-01 00:00:00", "endDateTime": "2099-01-01 00:00:00",
                                      {}}}])",
                                  GetParam().popup));
    StartWith(fmt::format(R"("currentLevel": 7, "isTeamManagementftue": false, "isFerrovaMarketftue": false, {})",
                          kStages[0].gameData));
    if (!IsShown("MenuUI/PopupPanel")) {
        Hub().GetPopupPanelController()->TryShowPopupById(1, IPopupPanelController::PopupPanelWayToOpen::DEEPLINK);
    }
    Drive(fmt::format("until MenuUI/PopupPanel 5\nwait 1\ntap {}\nuntil MenuUI/Club 10\nwait 1", GetParam().tap));
    Drive(fmt::format("until \"{}\" 3\nwait 1\ncheck-controls", kStages[0].club));
    EXPECT_FALSE(IsShown("MenuUI/Market"));
    // The welcome moves on with a tap anywhere, to the club's first visit.
    Drive("drag 640 400 640 400 0.1\nuntil \"Tap this empty place in your team.\" 3\nwait 1\ncheck-controls");
    EXPECT_FALSE(ReachableControls().empty()) << "no way on";
    EXPECT_TRUE(HoldsStar(Save(), 1)) << "the starting star is gone";
    EXPECT_EQ(Save().selectedStars.size() + Save().inventoryStars.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Roads, GuidancePromotionTest, testing::ValuesIn(kPromotions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace strivix
