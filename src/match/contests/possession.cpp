// The watch: a teammate runs for the ball, and takes the lead on touching it.

#include "match/contests/possession.h"

#include "app/i_controller_manager.h"
#include "app/utilities/delays.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/game_state.h"
#include "match_ui/audio/game_play_audio_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"
#include "services/analytics/i_analytics_controller.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kShortestPass = 3;
constexpr float kChaseRangeInDashes = 2;

}  // namespace

void Possession::Watch(Ref<AllyBehaviour> ally, Ref<PlayerBase> passer, bool wasIdleCheck) {
    if (Watched() != ally) RecallWatched();
    DropWatch();
    ally->ListenForPass(passer, wasIdleCheck);
    ally->onCollidedWithBall.Add(this, &Possession::_target_onCollidedWithBall);
    _currentTargetedBehaviour = ally;
}

void Possession::DropWatch() {
    if (const auto ally = std::exchange(_currentTargetedBehaviour, {})) {
        ally->onCollidedWithBall.Remove(this, &Possession::_target_onCollidedWithBall);
    }
}

/// Sends it back to its support node.
void Possession::RecallWatched() {
    if (!Watched()) return;
    Watched()->StopBallCaptureCheck();
    Watched()->ProcessMovement();
}

void Possession::DismissCaptureEventForCurrentTarget(bool keepPreviousControl) {
    if (!Watched()) return;
    try {
        if (!match.player) {
            XDebug::LogError("[Game Controller]: Player was null..Finding player", Mask::Game);
            match.player = GeneralUtilities::getActivePlayer();
        }
        const bool wasUsers = Watched()->Follows(match.player);
        if (keepPreviousControl) RecallWatched();
        DropWatch();
        if (wasUsers && !keepPreviousControl && match.Play().IsRunning()) SwitchToNearest();
    } catch (const std::exception& error) {
        ReportDismissFailure(error);
    }
}

/// The match goes on; the report says what it looked like.
void Possession::ReportDismissFailure(const std::exception& error) const {
    engine::LogError("Error dismiss => {}", error.what());
    if (!match.controllerManager) return;
    match.controllerManager->getAnalyticsController()->LogCustomException(
        {{"Error", "Dismiss ball capture"},
         {"Stacktrace", error.what()},
         {"Game State", GameState::getCurrentState(match.player, match.ai, match.allAllies, match.ball)}});
}

/// A leader who has the ball keeps the lead, even if a teammate happens to stand nearer to it.
void Possession::SwitchToNearest() {
    const Ref<Object> ball = match.ball->Self();
    Ref<AllyBehaviour> nearest;
    if (!match.player->HasBall() && match.player->shouldSwitchToNearestAlly(ball, nearest)) {
        SwitchPlayerFormAlly(match.player, nearest);
    } else if (match.currentLevel->levelType != LevelType::ALLIES_ONLY && !match.ai->HasBall() &&
               match.ai->shouldSwitchToNearestAlly(ball, nearest)) {
        SwitchAIFormAlly(match.ai, nearest);
    }
}

// ---- Reasons to start a watch

void Possession::PlayerAllycheckForBallPresence(Ref<PlayerBase> ally) {
    if (match.currentLevel->levelType == LevelType::ONE_VS_ONE) return;
    const bool isUpForGrabs = !Watched() && !match.ball->IsAcquired() && !match.player->IsIn(PASS, POWERUP);
    const auto nearest = isUpForGrabs ? match.player->getNearestAllyFromBall(match.ball->Self(), false) : nullptr;
    nearest ? Watch(nearest, match.player) : ally->Self()->Get<AllyBehaviour>()->ProcessMovement();
}

/// Only while play runs: a teammate that met the ball before kick-off, after a goal or at the end would run off with
/// a ball that the match is about to place, or has placed, on its spot.
void Possession::OnBallDetectedInPlayerAllyVicinity(Ref<AllyBehaviour> playerAlly, bool wasIdleCheck) {
    if (!playerAlly || match.player->HasBall() || !match.Play().IsRunning()) return;
    XDebug::Log(playerAlly->Name() + " Now proceeding with ball acquire..", Mask::Player);
    if (Watched()) return XDebug::Log(playerAlly->Name() + " Current target behaviour is not null", Mask::Player);
    playerAlly->ForceStopRandomMovement();
    Watch(playerAlly, match.player, wasIdleCheck && match.ai->HasBall());
}

void Possession::CheckForNearestPlayerAllyForBall() {
    const Ref<PlayerControllerV3> user = match.player;
    if (!user->IsLive() || user->HasBall() || user->IsIn(PASS, POWERUP)) return;
    const Ref<AllyBehaviour> nearest = user->getNearestAllyFromBall(match.ball->Self(), true);
    if (Watched() && Watched() == nearest) return;
    DismissCaptureEventForCurrentTarget(false);
    if (!nearest || nearest->Self() == match.player->Self()) return;
    if (nearest->distanceFromBall() < kChaseRangeInDashes * nearest->m_PlayerData->dashRange)
        Watch(nearest, match.player);
}

void Possession::ProcessPlayerPass() {
    const Ref<PlayerControllerV3> user = match.player;
    const Ref<AllyBehaviour> target = user->getBestAllyPositionForPass(match.ai, true);
    if (!target || !user->HasBall() || user->IsPassing()) return;
    match.ball->FixCorrectRootReferences();
    if (glm::distance(user->Position(), target->Position()) < kShortestPass) {
        return user->Shoot(ShotType::NormalShot, {}, false);
    }
    Pass(user, target);
}

void Possession::Pass(Ref<PlayerBase> passer, Ref<AllyBehaviour> receiver) {
    const auto onResult = [this, passer, receiver](bool ballLeft) {
        if (ballLeft) Watch(receiver, passer);
    };
    match.audioController->Pass();
    passer->PerformPass(receiver, {this, onResult}, false);
}

// ---- The watched teammate touches the ball

void Possession::_target_onCollidedWithBall() {
    const Ref<AllyBehaviour> receiver = Watched();
    if (!receiver) return;
    if (receiver->Follows(match.player)) {
        // A character in a teleport stays the user's until it is over: handing it to the team would set it running
        // while the teleport still carries it, and whatever it then took, under the pitch.
        if (match.player->HasBall() || match.player->IsPerformingPowerup()) return;
        if (match.ai->HasBall() && match.ai->IsShieldActivated()) return;
        DropWatch();
        ReceiveForUser(receiver);
    } else if (!match.ball->IsAcquired()) {
        DropWatch();
        SwitchAIFormAlly(match.ai, receiver);
        match.Play().director.ProcessAIBallAcquire();
    }
}

void Possession::ReceiveForUser(Ref<AllyBehaviour> receiver) {
    const auto former = match.player->Self()->Get<AllyBehaviour>();
    SwitchPlayerFormAlly(match.player, receiver);
    if (match.ai->HasBall()) match.ai->Stun(false, {}, false, match.controllerManager, false);
    match.player->AcquireBallForDribble(match.ball->Self());
    former->ProcessMovement();
    const Ref<GamePlayUIButtons> buttons = match.GamePlayUIControl();
    if (!buttons->isShootActive()) buttons->OnPlayerStateChanged(DRIBBLING);
}

// ---- The computer's own check

void Possession::OnBallReleased(bool) {
    const bool isContested = !match.ball->IsAcquired() || match.player->HasBall();
    if (match.currentLevel->levelType == LevelType::THREE_VS_THREE && match.Play().IsRunning() && isContested) {
        CheckForNearestAiAllyForBall();
        if (!match.ai->HasBall() && !Tweens::IsRunning(kAllyCheckTween)) ScheduleAllyCheck();
    }
    match.ball->IgnoreCollision(false);  // A carrier whose foot then touches it takes no notice.
}

void Possession::ScheduleAllyCheck() {
    const auto check = [this] {
        Tweens::Kill(kAllyCheckTween);
        OnBallReleased(false);
    };
    GeneralUtilities::setDelay(match.ai->aiData()->timeIntervalForAllyToCheckForBall, {this, check}, kAllyCheckTween);
}

}  // namespace strivix
