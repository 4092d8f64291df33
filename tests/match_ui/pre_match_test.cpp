/*
 * Drives the pre-match screens with short scripts, then reads the scene, the save and the recorded
 * callbacks. The career tests tap their way in from the menu, while the event tests open the popup
 * directly through ShowStage. ShowStage leaves the name of each callback that fires in `calls`, so
 * a test can tell which way out was taken and how often.
 */
#include "app/records/special_events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/data/level_data.h"
#include "match_ui/pre_match/level_popup_progress_bar.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

TEST(LevelPopupProgressBarTest, EachLevelBelongsToItsWorld) {
    // The cases take the first and last level of each world, so marks is last - first + 1: levels
    // 16 to 32 give 32 - 16 + 1 = 17.
    struct Case {
        int level, first, marks;
    };
    for (const auto [level, first, marks] :
         {Case{0, 0, 16}, {15, 0, 16}, {16, 16, 17}, {32, 16, 17}, {33, 33, 20}, {52, 33, 20}}) {
        EXPECT_EQ(LevelPopupProgressBar::GetWorldFirstLevelNumber(level), first) << level;
        EXPECT_EQ(LevelPopupProgressBar::GetLevelsNumberByWorld(level), marks) << level;
    }
}

class PreMatchTest : public MenusTest {
protected:
    /// A three-a-side stage of an event without clubs.
    void ShowStage() {
        // The name is captured by value because the action runs on a later tap, when ShowStage has
        // returned and its argument is gone.
        const auto record = [this](std::string name) {
            return Action(kNoOwner, [this, name] { calls.push_back(name); });
        };
        const auto level = New<Level>(Level{.levelNo = 2, .levelType = LevelType::THREE_VS_THREE});
        Dashboard().GetPlaypopup()->Show(Hub().getDashboardController(), std::vector<AIPlayPopupData>(3), level,
                                         "Stage 2", {}, {}, {"A fact"}, record("play"), record("back"),
                                         record("locker"), true, New<SpecialEvents>());
        Drive("wait 1");
    }

    std::vector<std::string> calls;
};

TEST_F(PreMatchTest, ArrowsReachOnlyTheLevelsBetweenTheFirstAndThePlayersOwn) {
    StartAtMenu();
    // The career opens at the player's own level, hence no NextLevel at first. One step back
    // reaches level 1, where PreviousLevel goes and NextLevel appears.
    Drive("wait 1\ntap Play\nwait 1\ntap Cards/Career\nwait 1");
    EXPECT_FALSE(IsShown("NextLevel"));
    Drive("tap PreviousLevel\nwait 1\nuntil \"Level 1\"");
    EXPECT_FALSE(IsShown("PreviousLevel"));
    EXPECT_TRUE(IsShown("NextLevel"));
    EXPECT_EQ(Scenes::FindObject("PreMatch/Box/Progress")->ChildCount(), 16);
}

TEST_F(PreMatchTest, TheMarksShowTheChosenLevelAndDimThoseNotReached) {
    StartAtMenu();
    Drive("wait 1\ntap Play\nwait 1\ntap Cards/Career\nwait 1");
    const Ref<Object> marks = Scenes::FindObject("PreMatch/Box/Progress");
    const auto look = [&marks](int mark) {
        const Ref<Image> image = marks->Child(mark)->GetInChildren<Image>();
        return std::pair(image->GetPicture().key, image->GetColor() == kWhite);
    };
    // Level 17 is in the world that starts at 16, so mark n stands for level 16 + n. Mark 1 is the
    // chosen level, mark 3 is level 19, the last one reached, and mark 4 is the first dim one.
    marks->Get<LevelPopupProgressBar>()->UpdateProgressBar(17, 19, false);
    Drive("wait 0.1");
    ASSERT_EQ(marks->ChildCount(), 17);
    const auto [available, isBright] = look(0);
    EXPECT_TRUE(isBright);
    EXPECT_NE(look(1).first, available) << "the chosen level";
    EXPECT_EQ(look(3), std::pair(available, true));
    EXPECT_EQ(look(4), std::pair(available, false));
    EXPECT_EQ(look(16), std::pair(available, false));
}

TEST_F(PreMatchTest, AnEventsStageHasNoArrowsOrMarksAndStartsOnce) {
    StartAtMenu();
    ShowStage();
    EXPECT_FALSE(IsShown("PreviousLevel"));
    EXPECT_EQ(Scenes::FindObject("EventPreMatch/Box/Progress")->ChildCount(), 0);
    // The double tap must fire one action: a second "play", or a "back" or "locker" beside it,
    // would make the vectors differ.
    Drive("tap LevelTab\nuntil \"A fact\"\ndouble-tap KickOff\nwait 1");
    EXPECT_EQ(calls, std::vector<std::string>{"play"});
}

TEST_F(PreMatchTest, StarsThatLeftTheCatalogueArePaidOnceAndSendThePlayerToTheLockerRoom) {
    StartAtMenu();
    Save().favoriteTeam = "0";
    // Stars 9001 and 9002 are the ones to be removed. The slot list runs parallel to
    // selectedStars, so dropping entry 0 from both leaves star 2 with its slot 1.
    Save().selectedStars = {9001, 2};
    Save().inventoryStars = {9001, 2, 9002};
    Save().starSlotLocation = {0, 1};
    const int coins = Provider().GetCoins();

    ShowStage();
    EXPECT_EQ(Provider().GetCoins(), coins + 200) << "before the alert is answered";
    EXPECT_EQ(Save().selectedStars, std::vector{2});
    EXPECT_EQ(Save().inventoryStars, std::vector{2});
    EXPECT_EQ(Save().starSlotLocation, std::vector{1});
    EXPECT_TRUE(!IsShown("Captain/Crest") && IsShown("Star1/Well/Add"));

    Drive("tap OneOption/Box/Buttons/Ok\nwait 1\ntap KickOff\nwait 1");
    EXPECT_EQ(calls, std::vector<std::string>{"locker"});
    // The second visit finds nothing left to remove, so KickOff is usable and the balance stays at
    // the first payment.
    ShowStage();
    EXPECT_TRUE(Scenes::FindObject("KickOff")->Get<Button>()->IsInteractable());
    EXPECT_EQ(Provider().GetCoins(), coins + 200);
}

}  // namespace
}  // namespace strivix
