/*
 * Runs the match from kick-off to time over: starting and resuming, goals, resets and the clock. A
 * goal is noticed by the peer that controls the ball, sent to both by name, and counted by each
 * from its own side in OnGoal_network. Goals and half time pause the clock and switch the goal
 * triggers off; BeginGame resumes and switches them on again. Each step first checks hasEnded,
 * isTimeOver or currentGame where a late callback could otherwise revive a finished match.
 */
#include "app/constants.h"
#include "app/localisation/translate.h"
#include "app/localisation_keys.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/change_of_ends.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/audio/game_play_audio_controller.h"
#include "match_ui/camera/camera_follow.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/game_timer.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_backend.h"

namespace strivix {

namespace {

constexpr float kSecondsCovered = 1.5f;
constexpr float kSecondsBeforeResuming = 0.1f;
constexpr int kAgainstAPerson = 2;  ///< What a ticket is spent on.
// Limits the wait in OnTimeOver, in case the rival's message never comes.
constexpr float kLongestWaitForRivalsTimeOver = 3;

}  // namespace

// Serves both the kick-off and each resumption. Just the kick-off stops the watchdog, starts the
// timer from the full match time, begins the pings and spends a ticket.
void NetworkGameController::BeginGame(bool isMatchStart) {
    if (!currentGame || isTimeOver) return;  // The watchdog has given up, or there is no time left.
    if (isMatchStart) {
        watchDog.Stop();
        gameTimer->ResumeGameTimer();
        gameTimer->StartGameTimer(currentGame->gameTime);
    } else {
        gameTimer->ResumeGameTimer();
    }
    // The master announces the start through the event and the characters' RPCs; the other peer
    // starts its own sound and buttons directly.
    if (IsMaster()) {
        GamePlayEvents::startGame.Raise();
        for (const Ref<NetworkPlayer>& character : Characters()) character->RPC_InitGameOverNetwork();
    } else {
        audioController->StartGame();
        GamePlayUIControl()->StartGame();
    }
    if (isMatchStart) {
        _pingEnable = true;
        UpdatePings();
        PVPBackend::QueryPlayerTicketManager("consume", kAgainstAPerson);
    }
    SetGoals(true);
}

// ---- Goals

void NetworkGameController::SetGoals(bool enabled) {
    // True when this peer plays towards structure 2. The starting master compares true with false
    // in the first half and gets structure 1, then true with true in the second and gets structure
    // 2. The other peer gets 2 and then 1, so the two always attack opposite goals.
    const bool exchanged = beganAsMaster == isHalfTimeOver;
    currentMyLevelStructure = exchanged ? LevelStructureForAI_2 : LevelStructureForAI_1;
    currentOpponentLevelStructure = exchanged ? LevelStructureForAI_1 : LevelStructureForAI_2;
    SetupGoalLines(exchanged);
    // Kept from the last time the goals were open. At half time the sides change with the triggers
    // off, so a goal message still on its way is judged by the half in which it was scored.
    if (enabled) attackedGoalName = currentMyLevelStructure->Goal->Name();
    XDebug::Log(Format("{0} Set Goal <color=yellow>{1}</color> (Swap: {2} Enabled: {3})", GetDebugTag(),
                       currentMyLevelStructure->Goal->Name(), exchanged, enabled),
                Mask::PvP);
    for (const Ref<AI_Level_Structure>& side : {LevelStructureForAI_1, LevelStructureForAI_2}) {
        side->Goal->Get<TriggerBroadcast>()->SetTrigger(enabled);
    }
}

void NetworkGameController::SetupGoalLines(bool exchanged) {
    XDebug::Log(
        Format("{0} Setup Goal Lines (Player Left: {1} Swap: {2})", GetDebugTag(), beganAsMaster, isHalfTimeOver),
        Mask::PvP);
    // ChangeEnds and SwapBoardColors swap in place, so running them again for an unchanged side
    // would undo the swap. The exchange stores the new side and lets only a real change through.
    if (std::exchange(areGoalLinesExchanged, exchanged) == exchanged) return;
    ChangeEnds(*AI_GoalLine, *Player_GoalLine);
    SwapBoardColors(*LevelStructureForAI_1, *LevelStructureForAI_2);
}

// Both peers see the ball cross the line, but just the one controlling it reports, so a goal is
// sent once. A ball still being dribbled does not count.
void NetworkGameController::OnGoalEntered(Ref<Collider> source, Ref<Collider> other) {
    const Ref<NetworkBall> ball = getBall();
    if (!ball || other->Self() != ball->Self() || !ball->IsLocalControlled() || ball->DribblePlayer()) return;
    if (isTimeOver) return;
    const bool own = currentMyLevelStructure && source->Self() == currentMyLevelStructure->Goal;
    XDebug::Log(
        own ? " [Goal] Ball with state authority collided with goal. Sending RPC" : " [Goal] Updating Opponent score",
        Mask::Ball);
    // The goal's name is sent instead of a scorer, because the same goal is scored in by one peer
    // and defended by the other.
    ball->RPC_UpdateGoalScore(source->Self()->Name());
}

void NetworkGameController::OnGoal_network(const std::string& goalRoot) {
    XDebug::Log(" RPC_UpdateGoalScore for goal hierarchy: " + goalRoot, Mask::Ball);
    // isTimeOver is deliberately no obstacle here: a goal the rival sent before its own time over
    // must still be counted.
    if (hasEnded || !currentGame) return;
    StrivixGame& score = *currentGame;
    const auto logScore = [&] {
        XDebug::Log(Format("{0} [Goal] My score is {1} and Opponent score is {2} ", GetDebugTag(), score.playerGoals,
                           score.aiGoals),
                    Mask::Ball);
    };
    // From 1:1, a matching name gives 2:1 and raises onPlayerGoal(2, 1); any other name gives 1:2
    // and raises onAIGoal(2, 1). Each event puts the scoring side's count first.
    if (goalRoot == attackedGoalName) {
        XDebug::Log(" [Goal] This is my goal)", Mask::Ball);
        ++score.playerGoals;
        logScore();
        GamePlayEvents::onPlayerGoal.Raise(score.playerGoals, score.aiGoals);
    } else {
        XDebug::Log(" [Goal] This is opponent goal.", Mask::Ball);
        ++score.aiGoals;
        logScore();
        GamePlayEvents::onAIGoal.Raise(score.aiGoals, score.playerGoals);
    }
    ResetGame(false, false);
    // Closes both goals, so a ball rolling about in the net cannot score again before BeginGame.
    SetGoals(false);
}

// ---- Stopping and resuming

void NetworkGameController::ResetGame(bool isFadeReset, bool) {
    if (hasEnded) return;
    XDebug::Log("[Half Timer: Reset Game]: Pausing game timer", Mask::PvP);
    gameTimer->PauseGameTimer();
    if (IsMaster()) {
        XDebug::Log("Scene authority: Reset game call", Mask::PvP);
        GamePlayEvents::resetGame.Raise();
        for (const Ref<NetworkPlayer>& character : Characters()) {
            XDebug::Log(" ResetGame Player " + character->GetDebugTag(), Mask::PvP);
            character->RPC_ResetGame();
        }
    } else {
        GamePlayUIControl()->ResetGame();
    }
    // Without a fade, the match is just paused and announced; positions stay as they are and
    // nothing here resumes play.
    if (!isFadeReset) return;
    // Moves everything while the screen is covered, so the jump is not seen.
    const auto reset = [this] {
        ResetTransforms();
        XDebug::Log("Reset Transform complete", Mask::PvP);
    };
    const auto resume = [this] {
        XDebug::Log("Reset fade complete", Mask::PvP);
        // A short pause after the fade before play resumes; BeginGame checks again that there is
        // still a match to resume.
        After(kSecondsBeforeResuming, {this, [this] {
                                           XDebug::Log("[Game Controller]: Calling BeginGame()", Mask::PvP);
                                           BeginGame(false);
                                       }});
    };
    AlertView::ShowFadeInOut(kSecondsCovered, {this, reset}, {this, resume});
}

void NetworkGameController::ResetTransforms() {
    if (hasEnded) return;
    const Ref<NetworkBall> ball = getBall();
    // Off while characters are moved, so that one landing on the ball does not knock it away; on
    // again once the ball is in place.
    if (ball) ball->SetPhysicCollision(false, "ResetTransforms");
    for (const Ref<NetworkPlayer>& character : Characters()) {
        XDebug::Log(Format(" ResetTransforms Players  + Local reset position {0} + Remote reset position {1}",
                           currentMyLevelStructure->PlayerResetPosition->Name(),
                           currentOpponentLevelStructure->PlayerResetPosition->Name()),
                    Mask::PvP);
        // Relies on SetGoals having chosen the sides for the current half, or the characters would
        // restart at the wrong ends.
        const Ref<AI_Level_Structure> side =
            character->IsLocal() ? currentMyLevelStructure : currentOpponentLevelStructure;
        character->ResetPlayerTransform(side->PlayerResetPosition);
    }
    if (ball) {
        ball->ResetBall(ballResetPosition);
        ball->SetPhysicCollision(true, "ResetTransforms");
    }
    if (const Ref<CameraFollow> camera = Scenes::Find<CameraFollow>()) {
        XDebug::Log("Resetting Camera Target..", Mask::Networking);
        camera->ResetCamera();
        camera->UpdateTarget({LocalCharacter()});
    }
    // The characters' moves may have pushed it on the way; its authority settles where both will see it.
    if (ball && ball->IsLocalControlled()) ball->ResetBall(ballResetPosition);
}

// ---- The clock. Each peer runs its own, and the master's overwrites the other's at every step.

void NetworkGameController::OnCurrentGameTime(float timePos) {
    // The time travels on the ball's RPC, so nothing is sent before there is a ball.
    if (IsMaster() && getBall()) netball->RPC_UpdateGameTime(timePos);
}

void NetworkGameController::SyncGameTimer(float timePos) {
    if (!gameTimer) return XDebug::LogError("Game Timer is null", Mask::PvP);
    gameTimer->SyncGameTimer(timePos);
}

void NetworkGameController::OnHalfTimeReached() {
    XDebug::Log(" [Half Timer: Reset Game]: Half timer reached. Calling Reset game", Mask::PvP);
    // Sends the clock once more before it is paused, so both peers stop at the same half time.
    OnCurrentGameTime(gameTimer->GetTimePos());
    ResetGame(false, false);
    // Must precede SetGoals, which works out the sides from this flag.
    isHalfTimeOver = true;
    SetGoals(false);
}

void NetworkGameController::OnLastFewSecondsLeft() {
    TipsView::ShowTip(Translate(LocalisationKeys::LAST_TEN_SECONDS_LEFT));
}

/// The clocks of the two peers run out a step or so apart. Each stops counting its own goals at its own time over, says
/// so after the last of them, and ends once it has heard the same from the other: then both have counted the same
/// goals.
void NetworkGameController::OnTimeOver() {
    if (hasEnded || !currentGame) return;
    XDebug::Log(Format("Time Over. Rival: {0}, Me:{1}", currentGame->aiGoals, currentGame->playerGoals), Mask::PvP);
    ResetGame(false, false);
    SetGoals(false);
    // From here on BeginGame refuses to resume, goals this peer sees are no longer sent, and a
    // message from the rival ends the match.
    isTimeOver = true;
    if (const Ref<NetworkPlayer> own = getLocalPlayer()) own->RPC_TimeOver();
    if (isRivalTimeOver || !getRemotePlayer()) return EndGame(false);
    // If the rival's message arrives first, the match has already ended and this late call does
    // nothing.
    After(kLongestWaitForRivalsTimeOver, {this, [this] { EndGame(false); }});
}

// When the rival finishes first this is merely noted, and OnTimeOver ends the match as soon as the
// local clock runs out.
void NetworkGameController::OnRivalTimeOver() {
    isRivalTimeOver = true;
    if (isTimeOver) EndGame(false);
}

}  // namespace strivix
