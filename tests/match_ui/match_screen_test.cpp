/*
 * Plays whole matches through the match screen and checks what surrounds the play: popups, the
 * result stage, music, effects, the camera and the stored progress. The fixture starts a match
 * from a save without coins or tokens, and the tests then steer it with driver scripts, raised
 * game events or direct calls to the controllers. Those controllers are reached through static
 * instances, so a test that swaps one out has to put it back.
 */
#include "app/records/special_events.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "match/match_test.h"
#include "match_ui/camera/camera_follow.h"
#include "match_ui/effects/vfx_controller.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "match_ui/result/result_animator_controller.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

class MatchScreenTest : public MatchTest {
protected:
    // The save starts with no tokens, so a test that buys something sets its own balance first,
    // before the purchase is offered.
    void SetUp() override {
        StartGame(R"({"gameData": {"totalCoins": 0, "totalGameTokens": 0}})");
        Play();
    }

    static GamePlayUIController& Screen() { return *GamePlayUIController::instance; }
};

TEST_F(MatchScreenTest, AGoalsPopupClosesAndPlayGoesOn) {
    KickInto(RivalGoal());
    Drive("until GoalPopup 1");
    EXPECT_TRUE(Audio::IsPlaying("Score_Goal"));
    Drive("until-gone GoalPopup 3");
    AwaitKickOff();
}

TEST_F(MatchScreenTest, TheResultSoundComesInTheFirstFrameAfterAPopupAndPlayGoesOn) {
    KickInto(RivalGoal());
    Drive("until GoalPopup 1");
    GamePlayEvents::endGame.Raise(true);  // As the second whistle of an online match may come.
    // The sound is checked before each frame is run, so the frame that takes the popup away must
    // also start the sound: the loop then ends and the next check runs with no frame between. The
    // limit of 600 frames ends the test if the popup never closes.
    for (int frame = 0; Screen().isPopupVisible && frame < 600; ++frame) {
        EXPECT_FALSE(Audio::IsPlaying("Win_Match")) << frame;
        driver->RunFrames();
    }
    EXPECT_TRUE(Audio::IsPlaying("Win_Match"));
    AwaitKickOff();
}

TEST_F(MatchScreenTest, APopupWaitsForTheOneBeforeIt) {
    KickInto(RivalGoal());
    // Extra time is announced before the goal's popup has even appeared. Its own popup must hold
    // back until that one is gone, and play must still be stopped 1.5 s after it shows.
    GamePlayEvents::onExtraTimeStart.Raise();
    Drive("until GoalPopup 1\nuntil-gone GoalPopup 3\nuntil ExtraTime 1\nwait 1.5\nexpect match /playing == false");
    AwaitKickOff();
}

TEST_F(MatchScreenTest, ExtraTimeThatThePlayerCannotAffordTakesNothing) {
    // One token fewer than the five with which the next test buys its time, so the refusal is
    // tested right at the edge.
    Save().totalGameTokens = 4;
    Game().ForceLose();
    Drive("until LosePopup\ntap TimeForTokens");
    ExpectText("do.not.have.sufficient.token");
    EXPECT_EQ(Save().totalGameTokens, 4);
}

TEST_F(MatchScreenTest, BoughtTimeIsOnTheClockWhileItsBannerShows) {
    Save().totalGameTokens = 5;
    Game().ForceLose();
    Drive(
        "until LosePopup\ntap TimeForTokens\nuntil ExtraTime 1\n"
        "expect screen /labels contains "
        "{\"path\":\"Stage/Presentation/GameUI/MatchScreen/InPlay/Hud/Clock/Time\",\"text\":\"00:30\"}");
    AwaitKickOff();
    Drive("expect match /playing == true");
}

TEST_F(MatchScreenTest, AnEventWinWithoutRewardsStillAdvancesAndStoresTheChosenTeamsProgress) {
    GameController::_eventdata = New<GameController::GameEventData>("cup", 0, 1);
    GameController::teamSelected = 2;
    // The record is keyed by the event's id joined to the chosen team: "cup" and 2 give "cup2".
    // The win must move its level on to 2 and clear the ticket set here, in memory as well as in
    // the stored text.
    const auto progress = Save().GetSpecialEventsPlayerDifficultyDetails("cup2", 0);
    progress->ticketConsumed = 1;
    Screen().OnEndGame(Constants::PVP_MATCHCODE_WIN);
    EXPECT_EQ(std::pair(progress->currentLevel, progress->ticketConsumed), std::pair(2, 0));
    // On the device at once, so that a game closed during the celebrations does not pay the stage again.
    const auto stored = Json::Parse(Provider().GetString("playerData"));
    ASSERT_TRUE(stored);
    const Json* record = stored->FindPointer("/gameData/specialEventsPlayerDetails/0");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["id"].AsString(), "cup2");
    const Json* stage = record->FindPointer("/specialEventsPlayerDifficultyDetails/0");
    ASSERT_TRUE(stage);
    EXPECT_EQ((*stage)["currentLevel"].AsInteger(), 2);
    EXPECT_EQ((*stage)["ticketConsumed"].AsInteger(), 0);
}

TEST_F(MatchScreenTest, AResultThatCannotBeStagedStillLeadsOn) {
    // Without a match instance the result has nothing to stage. The callback must run within Init
    // itself, as no frame is run before the check, or the player would be left with no way on. The
    // instance is put back before the check.
    const Ref<GameController> match = std::exchange(GameController::instance, {});
    bool ledOn = false;
    ResultAnimatorController::Instance->Init(true, {kNoOwner, [&] { ledOn = true; }});
    GameController::instance = match;
    EXPECT_TRUE(ledOn);
}

TEST_F(MatchScreenTest, TheResultTakesTheOutlineOffTheUsersSideAndLeavesTheRivalsOwn) {
    const auto outlined = [](const Ref<PlayerBase>& character) {
        const auto parts = character->Self()->GetAllInChildren<MeshRenderer>(Search::All);
        return std::ranges::any_of(parts, [](const Ref<MeshRenderer>& part) { return part->HasOutline(); });
    };
    // Both characters must wear an outline beforehand; otherwise the check on the user's side
    // would pass without anything having been removed.
    ASSERT_TRUE(outlined(Game().player));
    ASSERT_TRUE(outlined(Game().ai));
    ResultAnimatorController::Instance->Init(true, {});
    EXPECT_FALSE(outlined(Game().player));
    EXPECT_TRUE(outlined(Game().ai));
}

TEST_F(MatchScreenTest, OnlyAWinIsStagedUnderTheBalloonsBeforeACheeringCrowd) {
    const Ref<Object> party = Scenes::FindObject("ResultStage", Search::All)->FindChild("Party");
    const auto crowd = [] {
        return std::pair(Scenes::FindObject("Environment/Crowd", Search::All)->IsActive(),
                         Scenes::FindObject("Environment/GlumCrowd", Search::All)->IsActive());
    };
    // The pair holds the cheering crowd first and the glum one second; exactly one of them is
    // expected to be active at each check.
    EXPECT_EQ(crowd(), std::pair(true, false)) << "during the match";
    // The loss is staged first, so the win that follows must also undo what the loss left behind:
    // the glum crowd goes and the cheering one returns.
    for (const bool won : {false, true}) {
        ResultAnimatorController::Instance->Init(won, {});
        Drive("wait 1");
        EXPECT_TRUE(Scenes::FindObject("ResultStage")->IsActive());
        EXPECT_EQ(party->IsActive(), won);
        EXPECT_EQ(crowd(), std::pair(won, !won)) << "won " << won;
        if (!won) EXPECT_TRUE(Scenes::FindObject("Drizzle")->IsActive());
    }
}

TEST_F(MatchScreenTest, TheMusicFollowsTheMatch) {
    EXPECT_EQ(Audio::CurrentMusic().key, "BG_FarWest");
    GamePlayEvents::lastFewSec.Raise();
    // No frame is run between the event and this check, so the track has to change while the event
    // is being raised.
    EXPECT_EQ(Audio::CurrentMusic().key, "HeroChallenge");
    Game().ForceLose();
    Drive("until LosePopup\ntap Quit\nuntil Dashboard\nwait 1");
    EXPECT_EQ(Audio::CurrentMusic().key, "HS_Chill");
    // The key tells only which track is current; this makes sure that it is sounding too.
    EXPECT_TRUE(Audio::IsMusicPlaying());
}

TEST_F(MatchScreenTest, MarkerEffectsAndCameraFollowThePlay) {
    const Ref<Object> user = Game().player->Self();
    EXPECT_EQ(Scenes::FindObject("PlayerShadow")->Get<ObjectFollower>()->FollowedObject(), user);
    Game().player->Stun(true, {}, /*isDash=*/true);
    EXPECT_TRUE(user->FindDescendant("StunFx")->IsActive());
    Game().player->onResetVFX.Raise();
    EXPECT_FALSE(user->FindDescendant("StunFx")->IsActive());
    // The character's computer-controlled part stands idle while the user has it, and drives none of its effects.
    const Ref<AllyBehaviour> idle = user->Get<AllyBehaviour>();
    ASSERT_FALSE(idle->IsEnabled());
    idle->onStunStarted.Raise(true);
    EXPECT_FALSE(user->FindDescendant("StunFx")->IsActive());
    // The effect is shown again so that the idle part's reset has something it could wrongly take
    // away.
    Game().player->Stun(true, {}, /*isDash=*/true);
    idle->onResetVFX.Raise();
    EXPECT_TRUE(user->FindDescendant("StunFx")->IsActive());
    Game().player->onResetVFX.Raise();

    const Ref<CameraFollow> rig = Scenes::Find<CameraFollow>();
    const Ref<Object> target = Object::Create("Target");
    rig->UpdateTarget({target});
    // The target goes far beyond where the rig may follow, so the rig must come to rest at its
    // bound, between 6 and 8, and not near 100.
    target->SetPosition({100, 0, 0});
    Drive("wait 3");
    EXPECT_GT(rig->Self()->Position().x, 6);
    EXPECT_LT(rig->Self()->Position().x, 8);
}

TEST_F(MatchScreenTest, TheLensSlidesSmoothlyAsideFromADashAtTheButtons) {
    // The dash ends a little short of the buttons, and the lens goes aside for where it ends, not for where the burst
    // would have carried the character had it gone on.
    Drive("pin on\nplace user 6 -3.5\nwait 1\nkey Right down\nwait 0.3\nkey Right up\ntap DashButton");
    const Ref<Object> lens = Camera::Main()->Self();
    const Ref<Object> rig = Scenes::Find<CameraFollow>()->Self();
    // Taken relative to the rig, so that the rig's own travel after the character does not count
    // as movement of the lens.
    Vec3 last = lens->Position() - rig->Position();
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        driver->RunFrames();
        const Vec3 shift = lens->Position() - rig->Position();
        // Compares neighbouring frames: a shift from 0.30 to 0.40 passes, while a jump from 0.30
        // to 0.50 in one frame fails.
        EXPECT_LT(glm::length(shift - last), 0.12f) << frame;
        furthest = std::max(furthest, glm::length(shift));
        last = shift;
    }
    // A lens that never moved would pass every smoothness check above, so the dash must be seen to
    // push it aside.
    EXPECT_GT(furthest, 0.5f) << "the dash must carry the character towards the buttons";
    EXPECT_GT(glm::length(last), furthest - 0.1f) << "the lens swung back";
}

}  // namespace

}  // namespace strivix
