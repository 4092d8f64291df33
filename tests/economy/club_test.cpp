#include "app/constants.h"
#include "app/records/special_events.h"
#include "economy/club/cards/star_performance_impact_ui.h"
#include "economy/club/cards/star_slot.h"
#include "economy/club/i_club_manager_controller.h"
#include "economy/stars_test.h"
#include "engine/core/preferences.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "match/game_controller.h"

namespace strivix {
namespace {

using ClubTest = StarsTest;

int StarIn(std::string_view slot) {
    return Scenes::FindObject(slot)->Get<StarSlot>()->StarID();
}

TEST(StarStats, AreHundredthsWithHalvesToEven) {
    const std::vector<PowerStats> stats{{Perfromance::Speed, 0.125f}, {Perfromance::Dash, 0.375f}};
    EXPECT_EQ(StarPerformanceImpactUI::GetAmount(stats, Perfromance::Speed), 12);
    EXPECT_EQ(StarPerformanceImpactUI::GetAmount(stats, Perfromance::Dash), 38);
    EXPECT_EQ(StarPerformanceImpactUI::GetAmount(stats, Perfromance::Shoot), 0);
}

TEST_F(ClubTest, AStarLeavesAtTheStartOfItsLastMatch) {
    StartWith(R"("starSlotLocation": [0, 1], "starConsumptionData": [{"starId": 2, "playerConsumptionCount": 7}])");
    Hub().getClubManagerController()->UpdateConsumptionCountForSelectedStars();
    EXPECT_EQ(Save().selectedStars, Ids{1});
    EXPECT_EQ(Save().starSlotLocation, (Ids{0, -1}));
    EXPECT_EQ(Save().inventoryStars, Ids{});
    EXPECT_EQ(Save().GetStarPlayerConsumptionCount(1), 1);
    EXPECT_EQ(Save().GetStarPlayerConsumptionCount(2), -1);
}

struct CountedMatch {
    int levelNo;
    bool inEvent;          ///< A stage of the first difficulty of the Canyon Cup.
    bool countsContracts;  ///< The developer tool's switch.
    int counted;
};

class ContractTest : public StarsTest, public testing::WithParamInterface<CountedMatch> {
protected:
    void TearDown() override { GameController::_eventdata = nullptr; }

    static std::string CanyonCup() {
        for (const Shared<SpecialEvents>& event : Provider().getSpecialEvents(/*refreshRequired=*/false)) {
            if (event->unique_id.starts_with("canyon_cup")) return event->unique_id;
        }
        return {};
    }
};

/// Matches with stars count: three-a-side ones after the tutorial, and every event match but one against one.
TEST_P(ContractTest, OnlyMatchesWithStarsCount) {
    const CountedMatch& match = GetParam();
    StartAtMenu();
    Preferences::SetInt(Constants::TOOL_CONTRACT_CONSUMPTION, match.countsContracts ? 1 : 0);
    if (match.inEvent) {
        ASSERT_FALSE(CanyonCup().empty());
        GameController::_eventdata = New<GameController::GameEventData>(CanyonCup(), 0, match.levelNo);
    }
    Drive(fmt::format("play-level {}\nwait 3", match.levelNo));
    ASSERT_EQ(GameController::instance->currentLevel->levelNo, match.levelNo);
    EXPECT_EQ(Save().GetStarPlayerConsumptionCount(1), match.counted);
    EXPECT_EQ(Save().GetStarPlayerConsumptionCount(2), match.counted);
}

// Career 7 and event stage 3 are three against three, event stage 4 two against one, the others one against one.
INSTANTIATE_TEST_SUITE_P(Levels, ContractTest,
                         testing::Values(CountedMatch{7, false, true, 1}, CountedMatch{7, false, false, 0},
                                         CountedMatch{1, false, true, 0}, CountedMatch{0, false, true, 0},
                                         CountedMatch{3, true, true, 1}, CountedMatch{4, true, true, 1},
                                         CountedMatch{1, true, true, 0}));

struct StoredTeam {
    std::string club;  ///< The save's members.
    std::vector<int> shown;
    std::vector<int> locations;

    friend void PrintTo(const StoredTeam& team, std::ostream* out) { *out << team.club; }
};

class SlotTest : public StarsTest, public testing::WithParamInterface<StoredTeam> {};

TEST_P(SlotTest, AStoredLocationOfMinusOneLeavesItsSlotEmpty) {
    StartWith(GetParam().club);
    const std::vector<int> lineUp = Save().selectedStars;
    OpenClub();
    EXPECT_EQ((Ids{StarIn("FirstSlot"), StarIn("SecondSlot")}), GetParam().shown);
    EXPECT_EQ(Save().starSlotLocation, GetParam().locations);
    EXPECT_EQ(Save().selectedStars, lineUp);
}

// A full line-up keeps its locations, and a shorter one starts at the first slot.
INSTANTIATE_TEST_SUITE_P(
    Teams, SlotTest,
    testing::Values(StoredTeam{R"("starSlotLocation": [0, -1])", {1, -1}, {0, -1}},
                    StoredTeam{R"("starSlotLocation": [-1, 1])", {-1, 2}, {-1, 1}},
                    StoredTeam{R"("starSlotLocation": [0, 1])", {1, 2}, {0, 1}},
                    StoredTeam{R"("selectedStars": [2], "starSlotLocation": [-1, 1])", {2, -1}, {0, -1}},
                    StoredTeam{R"("selectedStars": [], "starSlotLocation": [])", {-1, -1}, {-1, -1}}));

TEST_F(ClubTest, AStarLinedUpInAnEmptySlotSendsTheUnseenOneToTheBench) {
    StartWith(R"("starSlotLocation": [0, -1], "inventoryStars": [3])");
    OpenClub();
    Drive("tap Star3\ntap SecondSlot");
    EXPECT_EQ(StarIn("SecondSlot"), 3);
    EXPECT_EQ(Save().selectedStars, (Ids{1, 3}));
    EXPECT_EQ(Save().inventoryStars, Ids{2});
    EXPECT_EQ(Save().starSlotLocation, (Ids{0, 1}));
}

TEST_F(ClubTest, SlotsFilledBackToFrontStillExchangeTheRightStar) {
    StartWith(R"("selectedStars": [], "inventoryStars": [3, 4, 5])");
    OpenClub();
    Drive("tap SecondSlot\ntap Star3\ntap FirstSlot\ntap Star4\ntap Star5\ntap Star5/TeamUp");
    EXPECT_EQ(Save().selectedStars, (Ids{3, 5}));
    EXPECT_EQ(Save().inventoryStars, Ids{4});
    EXPECT_EQ(StarIn("FirstSlot"), 5);
    EXPECT_EQ(LastParameter("fvstar_id_prev"), "-1");
}

TEST_F(ClubTest, ASaleIsPaidOnceByMatchesUsedAndTheStarIsGoneForGood) {
    StartWith(
        R"("totalCoins": 0, "selectedStars": [1], "inventoryStars": [4, 3], "starConsumptionData": [{"starId": 3, "playerConsumptionCount": 2}])");
    OpenClub();
    Drive("tap Star3\ntap Star3/Actions/Sell\nwait 0.5\ncheck-texts\ndouble-tap ConfirmSale\nwait 0.5\ntap SecondSlot");
    EXPECT_EQ(Save().totalCoins, Provider().getStarPlayersData()->Find(3)->sellAmounts[2]);
    EXPECT_EQ(Save().selectedStars, Ids{1});
    EXPECT_EQ(Save().inventoryStars, Ids{4});
}

TEST_F(ClubTest, ReleasingRemovesTheCardEvenIfItIsNoLongerSelected) {
    StartWith(R"("inventoryStars": [3, 4, 5, 6, 7, 8, 9, 10, 11])");
    OpenClub();
    EXPECT_FALSE(IsShown("AddStar"));
    Drive("tap Star11\ntap Star11/Actions/Release\nwait 0.6");
    Scenes::FindObject("Star11")->Get<Toggle>()->SetOn(false);
    Drive("tap DeleteData/Box/Buttons/Ok\nwait 0.6");
    EXPECT_FALSE(IsShown("Star11"));
    EXPECT_TRUE(IsShown("AddStar"));
    EXPECT_EQ(Save().inventoryStars.size(), 8u);
    EXPECT_EQ(Save().totalCoins, 175);
}

TEST_F(ClubTest, ABenchStarsNameStandsBelowItsFace) {
    StartWith(R"("inventoryStars": [3])");
    OpenClub();
    const Rect face = Scenes::FindObject("Star3/Window/Portrait")->Get<Widget>()->ScreenRect();
    const Rect name = Scenes::FindObject("Star3/Window/Name")->Get<Widget>()->ScreenRect();
    EXPECT_LE(face.Intersection(name).Size().y, 1) << "the name lies over the face";
}

TEST_F(ClubTest, TheBenchSaysWhatItIsForOnlyWhileNoStarSitsOnIt) {
    StartWith(R"("inventoryStars": [3])");
    OpenClub();
    EXPECT_FALSE(IsShown("EmptyBench"));
    Drive("tap Star3\ntap Star3/Actions/Release\nwait 0.6\ntap DeleteData/Box/Buttons/Ok\nwait 0.6\ncheck-texts");
    EXPECT_TRUE(IsShown("EmptyBench"));
}

/// The club is laid out for the shape of the screen, from 4:3 to 21:9: the team and its details stand centred, the
/// details no wider than suits their figures, and no wide band across the screen is left empty between the title bar,
/// the team and the bench.
class ClubShapeTest : public ClubTest, public testing::WithParamInterface<std::string> {};

TEST_P(ClubShapeTest, FillsTheScreen) {
    Vec2 screen{0};
    ASSERT_EQ(std::sscanf(GetParam().c_str(), "%fx%f", &screen.x, &screen.y), 2);
    options.screenSize = screen;
    StartWith(R"("inventoryStars": [3])");
    OpenClub();
    std::vector<Rect> parts;
    for (const char* path : {"Club/TitleBar", "Team/FirstSlot", "Team/Captain", "Team/Details", "Club/BenchGround"}) {
        parts.push_back(Scenes::FindObject(path)->Get<Widget>()->ScreenRect());
    }
    const float left = parts[1].min.x, right = screen.x - parts[3].max.x;
    EXPECT_NEAR(left, right, 0.02f * screen.x) << "the team stands off centre";
    EXPECT_LE(parts[3].Size().x, 1.75f * parts[2].Size().x) << "the details stretch past what their figures need";
    EXPECT_GE(parts[3].Size().x, 0.9f * parts[2].Size().x) << "the details are squeezed";

    std::ranges::sort(parts, {}, [](const Rect& part) { return part.min.y; });
    float covered = 0, widestGap = 0;
    for (const Rect& part : parts) {
        widestGap = std::max(widestGap, part.min.y - covered);
        covered = std::max(covered, part.max.y);
    }
    widestGap = std::max(widestGap, screen.y - covered);
    EXPECT_LE(widestGap, 0.13f * screen.y) << "a band across the screen is empty";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClubShapeTest, testing::Values("1024x768", "1280x720", "2520x1080"));

TEST_F(ClubTest, WithdrawnStarsArePaidForEvenIfTheAlertIsNeverAnswered) {
    StartWith(R"("totalCoins": 0, "selectedStars": [1, 98], "inventoryStars": [99, 3])");
    OpenClub();
    ExpectText("removed_players_popup_title");
    Restart();
    EXPECT_EQ(Save().totalCoins, 200);
    EXPECT_EQ(Save().selectedStars, Ids{1});
    EXPECT_EQ(Save().inventoryStars, Ids{3});
}

TEST_F(ClubTest, AnEmptySlotWithAnEmptyBenchLeadsToTheMarketAndBack) {
    StartWith(R"("selectedStars": [1])");
    OpenClub();
    Drive("tap SecondSlot\ntap Market/TitleBar/Back\ntap Club/TitleBar/Back\nuntil Dashboard");
}

TEST_F(ClubTest, TheIntroductionWithAnEmptyBenchPointsToTheMarket) {
    StartWith(R"("isTeamManagementftue": false, "teamManagementftueIndex": 0)");
    Save().inventoryStars.clear();  // as when another account signs in after the starting stars were handed out
    OpenClub();
    Drive(R"(until "This is your locker room! For three-a-side you need two stars beside you." 2
             wait 1
             drag 640 400 640 400 0.1
             wait 1
             tap Team/FirstSlot
             wait 1
             until-gone "A star is waiting on the bench. Tap the card!" 1
             tap Bench/BuyStars
             until MenuUI/Market 2)");
}

/// The introduction's bench step with a star already in the first slot, as after signing a cheaper star in the market
/// while the market's guidance waits for the coins of its first offer: touching the bench card opens its buttons rather
/// than lining the star up.
class BenchStepTest : public ClubTest, public testing::WithParamInterface<std::string> {
protected:
    void OpenAtTheBenchStep() {
        StartWith(R"("isTeamManagementftue": false, "teamManagementftueIndex": 0)");
        Save().selectedStars = {1};
        Save().starSlotLocation = {0};
        Save().inventoryStars = {3};
        OpenClub();
        Drive(R"(until "This is your locker room! For three-a-side you need two stars beside you." 2
                 wait 1
                 drag 640 400 640 400 0.1
                 until "Tap this empty place in your team." 2
                 tap Team/FirstSlot
                 until "A star is waiting on the bench. Tap the card!" 2
                 tap Star3
                 wait 0.5)");
    }
};

TEST_P(BenchStepTest, LosingTheStarItPointsAtLeadsOnToTheMarket) {
    OpenAtTheBenchStep();
    Drive(GetParam());
    Drive(R"(until "We're still one short. Off to the market!" 2
             check-controls
             tap Bench/BuyStars
             until MenuUI/Market 2)");
    EXPECT_EQ(Save().inventoryStars, Ids{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BenchStepTest,
    testing::Values("tap Star3/Actions/Release\nwait 0.6\ntap DeleteData/Box/Buttons/Ok",
                    "tap Star3/Actions/Sell\nwait 0.5\ncheck-controls\ntap ConfirmSale",
                    "double-tap Star3/Actions/Sell\nwait 0.5\ntap Sale/Box/Close\nwait 0.5\ntap Star3/Actions/Release\n"
                    "wait 0.6\ntap DeleteData/Box/Buttons/Ok"));

TEST_F(BenchStepTest, AClosedSaleLeavesTheStepAndItsCardAsTheyWere) {
    OpenAtTheBenchStep();
    Drive(R"(tap Star3/Actions/Sell
             wait 0.5
             tap Sale/Box/Close
             wait 0.5
             expect screen /labels contains {"text":"A star is waiting on the bench. Tap the card!"}
             tap Star3/TeamUp
             until "Your first teammate! The bars show speed, dash and shot." 2)");
    EXPECT_EQ(Save().selectedStars, Ids{3});
}

/// The hand of the bench step points at the card's way onto the team from beside the card, also while the card's own
/// buttons are open, and never at the button that releases the star; at no moment of its beat does it lie over the
/// button's words or the card's, which are longer in some languages.
TEST_F(BenchStepTest, TheHandPointsAtTeamingUpRatherThanReleasing) {
    OpenAtTheBenchStep();
    const auto rectOf = [](std::string_view path) { return Scenes::FindObject(path)->Get<Widget>()->ScreenRect(); };
    const Rect teamUp = rectOf("Star3/TeamUp");
    for (int frame = 0; frame < 12; ++frame) {
        const Rect hand = rectOf("PickFirstStar/BenchRoom/Hand");
        // The card's two rows stand side by side: what the hand lies over is where it crosses both ways.
        const auto over = [&](std::string_view path) {
            const Vec2 both = hand.Intersection(rectOf(path)).Size();
            return std::min(both.x, both.y);
        };
        EXPECT_LE(over("Star3/Actions/Release"), 1) << "the hand points at the release";
        EXPECT_LE(over("Star3/TeamUp"), 0.1f * teamUp.Size().x) << "the hand lies over teaming up, at frame " << frame;
        EXPECT_NEAR(hand.min.x, teamUp.max.x, 0.1f * teamUp.Size().x) << "the fingertip is beside teaming up";
        EXPECT_GT(teamUp.Center().y, hand.min.y);
        EXPECT_LT(teamUp.Center().y, hand.max.y) << "the hand points at teaming up's height";
        Drive("wait 0.08");
    }
}

/// The coach's speech stands clear of the empty bench's words at the narrowest and the widest shape too.
class BenchStepShapeTest : public BenchStepTest {};

TEST_P(BenchStepShapeTest, LeavesTheEmptyBenchReadable) {
    float width = 0, height = 0;
    ASSERT_EQ(std::sscanf(GetParam().c_str(), "%fx%f", &width, &height), 2);
    options.screenSize = {width, height};
    OpenAtTheBenchStep();
    Drive(R"(tap Star3/Actions/Release
             wait 0.6
             tap DeleteData/Box/Buttons/Ok
             until "We're still one short. Off to the market!" 2
             check-texts
             check-controls)");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BenchStepShapeTest, testing::Values("1024x768", "2520x1080"));

class BenchStepReportTest : public BenchStepTest {
protected:
    static int TimesReported(std::string_view step) {
        return static_cast<int>(std::ranges::count_if(Sender().PendingEvents(), [&](const auto& event) {
            return event.eventName == "TutorialStepCompleted" &&
                   std::ranges::any_of(event.eventParams, [&](const auto& parameter) {
                       return parameter.name == "step_name" && parameter.value == step;
                   });
        }));
    }
};

/// The bench step is done once, however it ends, also when the sale box that its card opens stood in its way.
TEST_P(BenchStepReportTest, SendsItsCompletionOnce) {
    OpenAtTheBenchStep();
    Drive("tap Star3/Actions/Sell\nwait 0.5\n" + GetParam() + "\nwait 1");
    EXPECT_EQ(TimesReported("club.guide.first_star"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, BenchStepReportTest,
                         testing::Values("tap ConfirmSale", "double-tap ConfirmSale",
                                         "tap Sale/Box/Close\nwait 0.5\ntap Star3/TeamUp"));

struct RestartAtTheBenchStep {
    std::string before;  ///< What the player does at the bench step before the game is closed.
    std::string after;   ///< How the introduction goes on once it is opened again at its first slot.
};

class BenchStepRestartTest : public BenchStepTest {
protected:
    static RestartAtTheBenchStep Way() { return GetParam() == "sale" ? kSaleOpen : kReleased; }

    static inline const RestartAtTheBenchStep kSaleOpen{"tap Star3/Actions/Sell\nwait 0.5",
                                                        R"(until "A star is waiting on the bench. Tap the card!" 2
           tap Star3
           wait 0.5
           tap Star3/TeamUp
           until "Your first teammate! The bars show speed, dash and shot." 2)"};
    static inline const RestartAtTheBenchStep kReleased{
        "tap Star3/Actions/Release\nwait 0.6\ntap DeleteData/Box/Buttons/Ok\nwait 0.6",
        R"(until "We're still one short. Off to the market!" 2
           tap Bench/BuyStars
           until MenuUI/Market 2)"};
};

/// Closing the game with the sale box open, or after the release, must bring the introduction back to a step that a
/// touch can answer.
TEST_P(BenchStepRestartTest, ComesBackToAStepWithinReach) {
    OpenAtTheBenchStep();
    Drive(Way().before);
    Restart();
    OpenClub();
    Drive(R"(until "This is your locker room! For three-a-side you need two stars beside you." 2
             wait 1
             drag 640 400 640 400 0.1
             until "Tap this empty place in your team." 2
             tap Team/FirstSlot)");
    Drive(Way().after);
}

INSTANTIATE_TEST_SUITE_P(Moments, BenchStepRestartTest, testing::Values("sale", "release"));

TEST_F(ClubTest, WithoutACatalogueBothScreensLeadBackToTheMenu) {
    UseCatalogue(0);
    StartAtMenu();
    for (const std::string button : {"ClubButton", "MarketButton"}) {
        Drive("tap " + button);
        ExpectText("unable.to.load.starts.data");
        Drive("wait 0.6\ntap \"OK\"\nuntil Dashboard 2\nwait 1");
        EXPECT_FALSE(IsShown("Alerts/Busy")) << button;
    }
}

}  // namespace

}  // namespace strivix
