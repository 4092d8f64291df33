/*
 * Plays matches through the on-screen buttons, the keys and the window's focus, and checks how the
 * user, the score and the controls respond. Input mostly goes in as scripts to Drive, which also
 * lets game time pass. Tests that change the level do so after StartGame, which overwrites it, and
 * before the match is started on it.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "match/match_test.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/game_timer.h"

namespace strivix {
namespace {

using MatchControls = MatchTest;

TEST_F(MatchControls, TheAssistBendsAShotIntoTheRivalsGoalOnlyWhereTheLevelHasIt) {
    StartGame();
    for (const bool assisted : {false, true}) {
        TheLevel().playerTeamAssistedShootEnabled = assisted;
        Drive("play-level 2\nuntil Countdown\nuntil-true match /playing == true\npin on\nplace rival 0 -5");
        // The user stands 3.5 to the side of the pitch's middle line with the ball 0.45 in front
        // of him, so a shot straight ahead goes wide and only the assist can make it 1:0.
        Drive("place user 9 3.5\nplace ball 9.45 3.5\nuntil ShootButton 1\ntap ShootButton\nwait 2");
        EXPECT_EQ(Score(), std::pair(assisted ? 1 : 0, 0));
    }
}

TEST_F(MatchControls, TheShotsChargeRingStopsWhereItsStageLeftIt) {
    StartGame();
    Play();
    Drive("pin on\nplace rival 0 -5\nplace user 9 3.5\nplace ball 9.45 3.5\nuntil ShootButton 1");
    const Ref<Image> ring = Scenes::FindObject("Controls/ShootButton/Track/Gauge")->Get<Image>();
    // Only the press is sent, so no release cuts the charge short before the ring is read at 0.2
    // and 0.7 seconds.
    Scenes::FindObject("Controls")->Get<GamePlayUIButtons>()->OnShootPointerDown();
    Drive("wait 0.2");
    const float charging = ring->FillAmount();
    EXPECT_GT(charging, 0.2f);
    EXPECT_LT(charging, 0.7f);
    Drive("wait 0.5");
    const float after = ring->FillAmount();
    EXPECT_GT(after, 0.9f);
    EXPECT_LT(after, 1) << "the power stage's last frame came before it was over";
    Drive("wait 1");
    EXPECT_EQ(ring->FillAmount(), after);
}

TEST_F(MatchControls, ThePowerupButtonRaisesAShieldAndPostsAKeeperAtTheUsersGoal) {
    StartGame();
    TheLevel().shouldUsePowerupsInLevel = true;
    Play();
    // The wait comes first in each call, so the second also puts 12 seconds between raising the
    // shield and the check that it is gone.
    const auto fire = [&](PowerupType type) {
        Drive("wait 12");
        Game().GamePlayUIControl()->SwitchPowerup(type);
        Drive("tap PowerupButton");
    };
    Game().ai->Self()->SetActive(false);
    fire(PowerupType::SHIELD);
    EXPECT_TRUE(Game().player->IsShieldActivated());
    fire(PowerupType::GOALKEEPER);
    EXPECT_FALSE(Game().player->IsShieldActivated());
    const Ref<Object> keeper = Scenes::FindObject("Goalkeeper");
    ASSERT_TRUE(keeper);
    EXPECT_NEAR(keeper->Position().x, OwnGoal().x, 3);
}

TEST_F(MatchControls, AChallengesKeeperCountsHisTimeFromTheKickOff) {
    StartGame();
    TheLevel().levelMode = LevelMode::ShootWithGK;
    TheLevel().gamePlayRulesData->totalGameTime = 6;
    Play();
    // The match lasts only 6 seconds, so its timer is paused to keep it from ending during the
    // wait. The keeper must still be there 5.5 seconds after the kick-off; a count begun earlier
    // could have run out.
    Game().gameTimer->PauseGameTimer();
    Drive("wait 5.5");
    const Ref<Object> keeper = Scenes::FindObject("Goalkeeper");
    ASSERT_TRUE(keeper);
    EXPECT_NEAR(keeper->Position().x, RivalGoal().x, 3);
}

TEST_F(MatchControls, LosingTheFocusPausesThePlay) {
    StartGame();
    Play();
    // The focus is back before the check: its return does not resume the play.
    Drive("focus off\nfocus on\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(MatchControls, TheDevelopersKeysWorkOnlyForADeveloper) {
    StartGame();
    Play();
    // The developer's round comes last because its key 1 ends the match, which the other round
    // needs still running.
    for (const bool developer : {false, true}) {
        World::Current().host.developer = developer;
        Drive("key R down\nwait 0.1\nkey R up");
        EXPECT_EQ(Game().player->IsStunned(), developer);
        Drive("key 1 down\nwait 0.1\nkey 1 up\nwait 0.1");
        EXPECT_EQ(Game().HasEnded(), developer);
    }
    EXPECT_EQ(endings, std::vector{true});
}

// Shoot and dash share a key and a place, as pass and switch do: a key held on one presses nothing else when they
// take turns, as a finger held there would not.
TEST_F(MatchControls, AKeyHeldAsTheBallChangesHandsPressesNothingElse) {
    StartGame();
    Play();
    Game().ai->Self()->SetActive(false);
    int shots = 0, dashes = 0;
    GamePlayEvents::onShootButtonClick.Add(kNoOwner, [&](ShotType) { shots++; });
    GamePlayEvents::onGamePlayButtonClick.Add(
        kNoOwner, [&](ButtonType type) { dashes += type == ButtonType::Dash || type == ButtonType::PowerDash; });
    // The key goes down while the user is 7 away from the ball and comes up once he has it, so
    // press and release fall on different buttons. Neither may count as a click.
    Drive("place ball 0 -4\nplace user 0 3\nwait 0.3\nkey Space down\nwait 0.1\nplace user 0 -4\nwait 0.5");
    EXPECT_TRUE(Game().player->HasBall());
    Drive("key Space up\nwait 0.5");
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(dashes, 0);
}

TEST_F(MatchControls, ADrillShowsTheControlsOfItsStepAndAnUnknownStepChangesNothing) {
    StartGame();
    Play();
    GamePlayUIButtons& controls = *Game().GamePlayUIControl();
    const auto shown = [&] {
        std::string shown;
        for (const char* name : {"BoostButton", "DashButton", "PowerupButton", "PassButton", "SwitchButton"})
            shown += controls.Self()->FindDescendant(name)->IsActive() ? '1' : '0';
        return shown;
    };
    // Each digit is a button in the order listed in `shown`, so 00010 is PassButton alone. The
    // last case must follow step 7, because -1 is expected to keep the 11001 which that step left.
    const struct {
        int step;
        std::string shown;
    } cases[] = {{0, "00000"}, {2, "00010"}, {3, "00100"}, {6, "11001"}, {7, "11001"}, {-1, "11001"}};
    for (const auto& test : cases) {
        controls.SetTutorialButtonVisibility(static_cast<TutorialMode>(test.step));
        EXPECT_EQ(shown(), test.shown) << test.step;
    }
}

}  // namespace
}  // namespace strivix
