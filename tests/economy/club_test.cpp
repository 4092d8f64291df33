/*
 * Plays the club screen, its stars and their contracts through the running game and checks what
 * ends up in the save. Most tests follow one path: StartWith takes the save members that matter,
 * OpenClub shows the screen, Drive runs a script of taps and waits, and the expectations read
 * Save() or widgets found by name. selectedStars and inventoryStars hold the star ids of the team
 * and the bench. starSlotLocation holds, for each slot, an index into selectedStars, or -1 for an
 * empty slot. Screen size, preferences and event data have to be set before the step that uses
 * them.
 */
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

// Reads the id from the slot's own component, so it tells what the screen shows even where the
// save differs. An empty slot gives -1. The club must be open, because the slot is looked up by
// name.
int StarIn(std::string_view slot) {
    return Scenes::FindObject(slot)->Get<StarSlot>()->StarID();
}

// Both values are exact in binary, so they are true ties: 12.5 goes down to 12 and 37.5 goes up to
// 38. Rounding halves up would give 13 for the first. A stat missing from the list counts as 0.
TEST(StarStats, AreHundredthsWithHalvesToEven) {
    const std::vector<PowerStats> stats{{Perfromance::Speed, 0.125f}, {Perfromance::Dash, 0.375f}};
    EXPECT_EQ(StarPerformanceImpactUI::GetAmount(stats, Perfromance::Speed), 12);
    EXPECT_EQ(StarPerformanceImpactUI::GetAmount(stats, Perfromance::Dash), 38);
    EXPECT_EQ(StarPerformanceImpactUI::GetAmount(stats, Perfromance::Shoot), 0);
}

// The line-up is the default one, stars 1 and 2. Star 2 comes in with 7 matches used, and the next
// update removes it from the team without putting it on the bench. Star 1 has no entry yet and
// goes to 1.
TEST_F(ClubTest, AStarLeavesAtTheStartOfItsLastMatch) {
    StartWith(R"("starSlotLocation": [0, 1], "starConsumptionData": [{"starId": 2, "playerConsumptionCount": 7}])");
    Hub().getClubManagerController()->UpdateConsumptionCountForSelectedStars();
    EXPECT_EQ(Save().selectedStars, Ids{1});
    // The list keeps its length: the freed slot turns to -1 and star 1 stays at index 0.
    EXPECT_EQ(Save().starSlotLocation, (Ids{0, -1}));
    EXPECT_EQ(Save().inventoryStars, Ids{});
    EXPECT_EQ(Save().GetStarPlayerConsumptionCount(1), 1);
    // -1 means that the star has no consumption record left, as opposed to 0 for a star with
    // nothing used.
    EXPECT_EQ(Save().GetStarPlayerConsumptionCount(2), -1);
}

struct CountedMatch {
    int levelNo;
    bool inEvent;          ///< A stage of the first difficulty of the Canyon Cup.
    bool countsContracts;  ///< The developer tool's switch.
    // Expected for star 1 and star 2 alike, read soon after the level starts and not at its end.
    int counted;
};

class ContractTest : public StarsTest, public testing::WithParamInterface<CountedMatch> {
protected:
    // The event data is static and would outlive the test, making a following career case look
    // like an event match.
    void TearDown() override { GameController::_eventdata = nullptr; }

    static std::string CanyonCup() {
        for (const Shared<SpecialEvents>& event : Provider().getSpecialEvents(/*refreshRequired=*/false)) {
            // The id is matched by its prefix, and the whole id is returned. Without a match the
            // result is an empty string, which the test rejects before using it.
            if (event->unique_id.starts_with("canyon_cup")) return event->unique_id;
        }
        return {};
    }
};

/// Matches with stars count: three-a-side ones after the tutorial, and every event match but one against one.
TEST_P(ContractTest, OnlyMatchesWithStarsCount) {
    const CountedMatch& match = GetParam();
    StartAtMenu();
    // Has to be set before the level starts, since counting happens at the start. Level 7 shows
    // the effect: 1 with the switch on, 0 with it off.
    Preferences::SetInt(Constants::TOOL_CONTRACT_CONSUMPTION, match.countsContracts ? 1 : 0);
    if (match.inEvent) {
        ASSERT_FALSE(CanyonCup().empty());
        GameController::_eventdata = New<GameController::GameEventData>(CanyonCup(), 0, match.levelNo);
    }
    Drive(fmt::format("play-level {}\nwait 3", match.levelNo));
    // Makes sure the intended level is running; otherwise an expected count of 0 could pass on the
    // wrong match.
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
    // Star ids in the first and second slot, with -1 for an empty one.
    std::vector<int> shown;
    // The save's starSlotLocation once the club has been opened, which may differ from the stored
    // one.
    std::vector<int> locations;

    // GoogleTest finds this by argument-dependent lookup and prints the save members of a failing
    // case instead of raw bytes.
    friend void PrintTo(const StoredTeam& team, std::ostream* out) { *out << team.club; }
};

class SlotTest : public StarsTest, public testing::WithParamInterface<StoredTeam> {};

TEST_P(SlotTest, AStoredLocationOfMinusOneLeavesItsSlotEmpty) {
    StartWith(GetParam().club);
    // Copied before the club opens, so the last check proves that opening may rewrite locations
    // but never the line-up.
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

// Star 2 is still selected at index 1 although no slot shows it. Star 3 takes over that index, so
// star 2 has to go to the bench or it would be lost.
TEST_F(ClubTest, AStarLinedUpInAnEmptySlotSendsTheUnseenOneToTheBench) {
    StartWith(R"("starSlotLocation": [0, -1], "inventoryStars": [3])");
    OpenClub();
    Drive("tap Star3\ntap SecondSlot");
    EXPECT_EQ(StarIn("SecondSlot"), 3);
    EXPECT_EQ(Save().selectedStars, (Ids{1, 3}));
    EXPECT_EQ(Save().inventoryStars, Ids{2});
    EXPECT_EQ(Save().starSlotLocation, (Ids{0, 1}));
}

// Filling the second slot first makes selectedStars [3, 4], with the first slot pointing at index
// 1. Star 5 then replaces star 4 there, giving [3, 5]. Using the slot's position as the index
// would send star 3 away instead.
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
    // The double tap tries to confirm twice, and the last tap goes on using the club after the
    // sale, when star 3 must not reappear.
    Drive("tap Star3\ntap Star3/Actions/Sell\nwait 0.5\ncheck-texts\ndouble-tap ConfirmSale\nwait 0.5\ntap SecondSlot");
    // The save starts with no coins, so the total is the price alone. Star 3 has used 2 matches,
    // which selects entry 2 of its price list.
    EXPECT_EQ(Save().totalCoins, Provider().getStarPlayersData()->Find(3)->sellAmounts[2]);
    EXPECT_EQ(Save().selectedStars, Ids{1});
    EXPECT_EQ(Save().inventoryStars, Ids{4});
}

TEST_F(ClubTest, ReleasingRemovesTheCardEvenIfItIsNoLongerSelected) {
    // Nine stars fill the bench, so AddStar is hidden until the release brings them down to eight.
    StartWith(R"("inventoryStars": [3, 4, 5, 6, 7, 8, 9, 10, 11])");
    OpenClub();
    EXPECT_FALSE(IsShown("AddStar"));
    Drive("tap Star11\ntap Star11/Actions/Release\nwait 0.6");
    // Deselects the card while the confirmation is open. The release must act on the star it was
    // asked for, not on whichever card is selected when Ok is tapped.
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
    // Only the height of the overlap counts, and one unit of it is tolerated.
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
    // Set before StartWith, so that the club is laid out for this size from the beginning.
    options.screenSize = screen;
    StartWith(R"("inventoryStars": [3])");
    OpenClub();
    std::vector<Rect> parts;
    // The checks up to the sort use these positions: 1 is the first slot, 2 the captain and 3 the
    // details.
    for (const char* path : {"Club/TitleBar", "Team/FirstSlot", "Team/Captain", "Team/Details", "Club/BenchGround"}) {
        parts.push_back(Scenes::FindObject(path)->Get<Widget>()->ScreenRect());
    }
    // Compares the free space left of the first slot with that right of the details. On a 1280
    // wide screen the two may differ by 25.6.
    const float left = parts[1].min.x, right = screen.x - parts[3].max.x;
    EXPECT_NEAR(left, right, 0.02f * screen.x) << "the team stands off centre";
    EXPECT_LE(parts[3].Size().x, 1.75f * parts[2].Size().x) << "the details stretch past what their figures need";
    EXPECT_GE(parts[3].Size().x, 0.9f * parts[2].Size().x) << "the details are squeezed";

    // The sweep below needs the parts in ascending order of y. From here on the indices no longer
    // name particular parts.
    std::ranges::sort(parts, {}, [](const Rect& part) { return part.min.y; });
    float covered = 0, widestGap = 0;
    for (const Rect& part : parts) {
        // Overlapping parts give a negative gap, which the maximum ignores. On a 720 high screen,
        // a part ending at 300 followed by one starting at 380 leaves 80, within the limit of
        // 93.6.
        widestGap = std::max(widestGap, part.min.y - covered);
        // Keeps the furthest edge so far, since a tall part may reach beyond one that starts after
        // it.
        covered = std::max(covered, part.max.y);
    }
    // The strip between the last part and the edge of the screen counts as well.
    widestGap = std::max(widestGap, screen.y - covered);
    EXPECT_LE(widestGap, 0.13f * screen.y) << "a band across the screen is empty";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClubShapeTest, testing::Values("1024x768", "1280x720", "2520x1080"));

TEST_F(ClubTest, WithdrawnStarsArePaidForEvenIfTheAlertIsNeverAnswered) {
    // Stars 98 and 99 are the withdrawn ones, one in the team and one on the bench. Together they
    // bring 200 coins.
    StartWith(R"("totalCoins": 0, "selectedStars": [1, 98], "inventoryStars": [99, 3])");
    OpenClub();
    ExpectText("removed_players_popup_title");
    // Restarts with the alert still open. The total must be 200 afterwards: neither lost with the
    // alert nor paid a second time.
    Restart();
    EXPECT_EQ(Save().totalCoins, 200);
    EXPECT_EQ(Save().selectedStars, Ids{1});
    EXPECT_EQ(Save().inventoryStars, Ids{3});
}

// The script is the test: going back from the market works only if tapping the slot led there.
TEST_F(ClubTest, AnEmptySlotWithAnEmptyBenchLeadsToTheMarketAndBack) {
    StartWith(R"("selectedStars": [1])");
    OpenClub();
    Drive("tap SecondSlot\ntap Market/TitleBar/Back\ntap Club/TitleBar/Back\nuntil Dashboard");
}

TEST_F(ClubTest, TheIntroductionWithAnEmptyBenchPointsToTheMarket) {
    StartWith(R"("isTeamManagementftue": false, "teamManagementftueIndex": 0, "selectedStars": [],
                 "starSlotLocation": [])");
    Save().inventoryStars.clear();  // as when another account signs in after the starting stars were handed out
    OpenClub();
    // A drag that ends where it starts amounts to a short press on that spot, used here to move
    // past a speech that asks for no particular control.
    Drive(R"(until "This is your locker room! For three-a-side you need two stars beside you." 2
             wait 1
             drag 640 400 640 400 0.1
             until "We're still one short. Off to the market!" 2
             check-controls
             tap Bench/BuyStars
             until MenuUI/Market 2)");
}

/// The introduction met with a star already in the first place, as after signing a cheaper star in the market while
/// the market's guidance waits for the coins of its first offer, or after the market's guidance was met first: each
/// step reads the club as it stands.
struct ClubMet {
    // Becomes the suffix of the test's name through the generator at the end of the suite, so it
    // has to be unique and free of spaces.
    const char* name;
    std::vector<int> selected, bench;
    const char* steps;  ///< From the club's opening to the guidance's last step.
    std::vector<int> selectedAfter, benchAfter;
};

class ClubMetTest : public ClubTest, public testing::WithParamInterface<ClubMet> {};

TEST_P(ClubMetTest, PointsAtWhatIsLeftToDoAndLosesNoStar) {
    const ClubMet& met = GetParam();
    StartWith(R"("isTeamManagementftue": false, "teamManagementftueIndex": 0)");
    // Replaces the stars that StartWith provided, before the club reads them. With the locations
    // emptied, the club has to work out the places from the line-up.
    Save().selectedStars = met.selected;
    Save().starSlotLocation = {};
    Save().inventoryStars = met.bench;
    OpenClub();
    Drive(met.steps);
    // Every case must arrive at this last step, whichever steps came before. The full team has
    // none and gets here directly.
    Drive(R"(until "What a team! Head back, and let's play." 2
             check-controls
             tap Club/TitleBar/Back
             until Dashboard 2)");
    EXPECT_EQ(Save().selectedStars, met.selectedAfter);
    EXPECT_EQ(Save().inventoryStars, met.benchAfter);
    EXPECT_TRUE(Save().isTeamManagementftue);
}

// The expected line-ups follow the order of the taps: star 1 and then star 8 gives {1, 8}. The
// full team leaves star 8 on the bench.
INSTANTIATE_TEST_SUITE_P(
    Roads, ClubMetTest,
    testing::Values(ClubMet{"AStarInTheFirstPlace",
                            {1},
                            {3},
                            R"(until "Now tap the other place in your team." 2
                 check-controls
                 tap Team/SecondSlot
                 until "Tap your new signing." 2
                 tap Star3)",
                            {1, 3},
                            {}},
                    ClubMet{"TheMarketMetFirst",
                            {},
                            {1, 8},
                            R"(until "This is your locker room! For three-a-side you need two stars beside you." 2
                 wait 1
                 drag 640 60 640 60 0.1
                 until "Tap this empty place in your team." 2
                 tap Team/FirstSlot
                 until "A star is waiting on the bench. Tap the card!" 2
                 tap Star1
                 until "Your first teammate! The bars show speed, dash and shot." 2
                 wait 1
                 drag 640 60 640 60 0.1
                 wait 1
                 drag 640 60 640 60 0.1
                 until "Now tap the other place in your team." 2
                 wait 1
                 tap Team/SecondSlot
                 until "Tap your new signing." 2
                 tap Star8)",
                            {1, 8},
                            {}},
                    ClubMet{"AFullTeam", {1, 3}, {8}, "", {1, 3}, {8}}),
    [](const auto& info) { return std::string(info.param.name); });

/// Closing the game at the bench step brings the introduction back to the same step, which a touch can answer.
TEST_F(ClubTest, ClosedAtTheBenchStepTheIntroductionComesBackToIt) {
    StartWith(R"("isTeamManagementftue": false, "teamManagementftueIndex": 0)");
    Save().selectedStars = {1};
    Save().starSlotLocation = {};
    Save().inventoryStars = {3};
    OpenClub();
    Drive(R"(until "Now tap the other place in your team." 2
             tap Team/SecondSlot
             until "Tap your new signing." 2)");
    // Only a slot has been tapped so far, and star 3 is still on the bench. The guidance therefore
    // asks for the other place again before it returns to the bench step.
    Restart();
    OpenClub();
    Drive(R"(until "Now tap the other place in your team." 2
             tap Team/SecondSlot
             until "Tap your new signing." 2
             check-controls
             tap Star3
             until "What a team! Head back, and let's play." 2)");
    EXPECT_EQ(Save().selectedStars, (Ids{1, 3}));
}

/// The coach's speech stands clear of the empty bench's words at the narrowest and the widest shape too.
class MarketStepShapeTest : public ClubTest, public testing::WithParamInterface<std::string> {};

TEST_P(MarketStepShapeTest, LeavesTheEmptyBenchReadable) {
    float width = 0, height = 0;
    ASSERT_EQ(std::sscanf(GetParam().c_str(), "%fx%f", &width, &height), 2);
    options.screenSize = {width, height};
    StartWith(R"("isTeamManagementftue": false, "teamManagementftueIndex": 0)");
    // One star in the team and none on the bench is what makes the coach send the player to the
    // market.
    Save().selectedStars = {1};
    Save().starSlotLocation = {};
    Save().inventoryStars.clear();
    OpenClub();
    Drive(R"(until "We're still one short. Off to the market!" 2
             check-texts
             check-controls)");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MarketStepShapeTest, testing::Values("1024x768", "2520x1080"));

TEST_F(ClubTest, WithoutACatalogueBothScreensLeadBackToTheMenu) {
    // Comes before StartAtMenu, so the game starts without star data.
    UseCatalogue(0);
    StartAtMenu();
    for (const std::string button : {"ClubButton", "MarketButton"}) {
        Drive("tap " + button);
        ExpectText("unable.to.load.starts.data");
        // Both buttons are tried in one session, so the alert has to be closed and the menu back
        // before the next tap.
        Drive("wait 0.6\ntap \"OK\"\nuntil Dashboard 2\nwait 1");
        // A busy sign left behind would mean that the failed load never finished; the message
        // names the button concerned.
        EXPECT_FALSE(IsShown("Alerts/Busy")) << button;
    }
}

}  // namespace

}  // namespace strivix
