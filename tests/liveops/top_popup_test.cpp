/*
 * Checks the banners for ended contracts and completed missions: which one may show, how it leaves
 * and when its news counts as told. Each test begins at the menu with one removed star and two
 * completed missions waiting. News leaves its list once its banner has run its course or been
 * pressed, but stays when the banner is interrupted or held back.
 */
#include "engine/tween/tween.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

class TopPopupTest : public MenusTest {
protected:
    void SetUp() override {
        StartAtMenu();
        Popups().AddRemovedStars({1});
        Popups().AddCompletedMissions({New<Mission>(), New<Mission>()});
    }

    static ITopPopupController& Popups() { return *Hub().getTopPopupController(); }
};

TEST_F(TopPopupTest, AContractHoldsBackMissionsUntilItHasGone) {
    Popups().ShowSingleContractTerminationPopUp({});
    Popups().ShowMultipleMissionCompletedPopUp({});
    Drive("wait 4.2\ncheck-texts");
    EXPECT_TRUE(IsShown("ContractEnded"));
    EXPECT_FALSE(IsShown("MissionsCompleted"));

    Drive("until-gone ContractEnded 1");
    EXPECT_TRUE(Popups().GetRemovedStars().empty());
    // Asked for again, as the test does not count on the earlier request, made while the contract
    // showed, to be honoured later.
    Popups().ShowMultipleMissionCompletedPopUp({});
    Drive("until MissionsCompleted 1\nuntil-gone MissionsCompleted 6");
    EXPECT_TRUE(Popups().GetCompletedMissions().empty());
}

TEST_F(TopPopupTest, InterruptedNewsComesAgainButPressedNewsDoesNot) {
    Popups().ShowSingleContractTerminationPopUp({});
    Popups().HideCurrentPopUp();
    Drive("wait 6");
    EXPECT_EQ(Popups().GetRemovedStars().size(), 1u);

    int presses = 0;
    // The callback hides the banner from within its own press, as leaving the menu would. Even so,
    // a double tap may count only once, and the news must be gone afterwards.
    const auto leaveMenu = [&] {
        ++presses;
        Popups().HideCurrentPopUp();
    };
    Popups().ShowSingleContractTerminationPopUp({kNoOwner, leaveMenu});
    Drive("wait 1\ndouble-tap Banner/Go\nuntil-gone ContractEnded 1");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Popups().GetRemovedStars().empty());
}

TEST_F(TopPopupTest, NewsMakesWayForTheWatchAndGainPanelAsForAnyOther) {
    Popups().ShowMultipleMissionCompletedPopUp({});
    Drive("until MissionsCompleted 1\ntap VideosButton\nwait 1\ncheck-texts\ncheck-controls");
    EXPECT_FALSE(IsShown("MissionsCompleted"));
}

// The end of a match kills every tween, the banner's slide and its stay among them.
TEST_F(TopPopupTest, AMissionBannerStillLeavesOnceWhenEveryTweenIsKilled) {
    // 0.1 seconds catches the banner sliding in and 1.0 catches it at rest. With its tweens gone
    // it must still leave, within 6 seconds.
    for (const float shownFor : {0.1f, 1.0f}) {
        Popups().ShowInGameMissionCompletedPopUp();
        Drive(fmt::format("wait {}", shownFor));
        Tweens::KillAll();
        Drive("until-gone MissionCompletedInMatch 6");
    }
    // A banner of the other kind must still come and go, which shows that the killed ones left
    // nothing behind to block it.
    Popups().ShowMultipleMissionCompletedPopUp({});
    Drive("until MissionsCompleted 1\nuntil-gone MissionsCompleted 6");
}

TEST_F(TopPopupTest, ASuppressedRefreshKeepsTheNewsForTheNext) {
    // The suppression lasts for one refresh: the first reopening uses it up, and the second shows
    // the news that was kept.
    Popups().SetPopupNotShow(true);
    Reopen();
    EXPECT_FALSE(IsShown("ContractEnded"));
    Reopen();
    EXPECT_TRUE(IsShown("ContractEnded"));
}

}  // namespace
}  // namespace strivix
