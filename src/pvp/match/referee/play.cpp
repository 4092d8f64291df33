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
constexpr float kLongestWaitForRivalsTimeOver = 3;

}  // namespace

void NetworkGameController::BeginGame(bool isMatchStart) {
    if (!currentGame || isTimeOver) return;  // The watchdog has given up, or there is no time left.
    SetGoals(true);
    if (isMatchStart) {
        watchDog.Stop();
        _pingEnable = true;
        UpdatePings();
        PVPBackend::QueryPlayerTicketManager("consume", kAgainstAPerson);
    }
    if (IsMaster()) {
        GamePlayEvents::startGame.Raise();
        for (const Ref<NetworkPlayer>& character : Characters()) character->RPC_InitGameOverNetwork();
    } else {
        audioController->StartGame();
        GamePlayUIControl()->StartGame();
    }
    gameTimer->ResumeGameTimer();
    if (isMatchStart) gameTimer->StartGameTimer(currentGame->gameTime);
}

// ---- Goals

void NetworkGameController::SetGoals(bool enabled) {
    const bool exchanged = beganAsMaster == isHalfTimeOver;
    currentMyLevelStructure = exchanged ? LevelStructureForAI_2 : LevelStructureForAI_1;
    currentOpponentLevelStructure = exchanged ? LevelStructureForAI_1 : LevelStructureForAI_2;
    SetupGoalLines(exchanged);
    if (enabled) attackedGoalName = currentMyLevelStructure->Goal->Name();
    for (const Ref<AI_Level_Structure>& side : {LevelStructureForAI_1, LevelStructureForAI_2}) {
        side->Goal->Get<TriggerBroadcast>()->SetTrigger(enabled);
    }
}

void NetworkGameController::SetupGoalLines(bool exchanged) {
    if (std::exchange(areGoalLinesExchanged, exchanged) == exchanged) return;
    ChangeEnds(*AI_GoalLine, *Player_GoalLine);
    SwapBoardColors(*LevelStructureForAI_1, *LevelStructureForAI_2);
}

void NetworkGameController::OnGoalEntered(Ref<Collider> source, Ref<Collider> other) {
    const Ref<NetworkBall> ball = getBall();
    if (!ball || other->Self() != ball->Self() || !ball->IsLocalControlled() || ball->DribblePlayer()) return;
    if (isTimeOver) return;
    XDebug::Log(" [Goal] Ball with state authority collided with goal. Sending RPC", Mask::Ball);
    ball->RPC_UpdateGoalScore(source->Self()->Name());
}

void NetworkGameController::OnGoal_network(const std::string& goalRoot) {
    XDebug::Log(" RPC_UpdateGoalScore for goal hierarchy: " + goalRoot, Mask::Ball);
    if (hasEnded || !currentGame) return;
    StrivixGame& score = *currentGame;
    if (goalRoot == attackedGoalName) {
        GamePlayEvents::onPlayerGoal.Raise(++score.playerGoals, score.aiGoals);
    } else {
        GamePlayEvents::onAIGoal.Raise(++score.aiGoals, score.playerGoals);
    }
    ResetGame(false, false);
    SetGoals(false);
}

// ---- Stopping and resuming

void NetworkGameController::ResetGame(bool isFadeReset, bool) {
    if (hasEnded) return;
    XDebug::Log("[Half Timer: Reset Game]: Pausing game timer", Mask::PvP);
    gameTimer->PauseGameTimer();
    if (IsMaster()) {
        GamePlayEvents::resetGame.Raise();
        for (const Ref<NetworkPlayer>& character : Characters()) character->RPC_ResetGame();
    } else {
        GamePlayUIControl()->ResetGame();
    }
    if (!isFadeReset) return;
    const auto resume = [this] { After(kSecondsBeforeResuming, {this, [this] { BeginGame(false); }}); };
    AlertView::ShowFadeInOut(kSecondsCovered, {this, &NetworkGameController::ResetTransforms}, {this, resume});
}

void NetworkGameController::ResetTransforms() {
    if (hasEnded) return;
    const Ref<NetworkBall> ball = getBall();
    if (ball) ball->SetPhysicCollision(false, "ResetTransforms");
    for (const Ref<NetworkPlayer>& character : Characters()) {
        const Ref<AI_Level_Structure> side =
            character->IsLocal() ? currentMyLevelStructure : currentOpponentLevelStructure;
        character->ResetPlayerTransform(side->PlayerResetPosition);
    }
    if (ball) {
        ball->ResetBall(ballResetPosition);
        ball->SetPhysicCollision(true, "ResetTransforms");
    }
    if (const Ref<CameraFollow> camera = Scenes::Find<CameraFollow>()) {
        camera->ResetCamera();
        camera->UpdateTarget({LocalCharacter()});
    }
    // The characters' moves may have pushed it on the way; its authority settles where both will see it.
    if (ball && ball->IsLocalControlled()) ball->ResetBall(ballResetPosition);
}

// ---- The clock. Each peer runs its own, and the master's overwrites the other's at every step.

void NetworkGameController::OnCurrentGameTime(float timePos) {
    if (IsMaster() && getBall()) netball->RPC_UpdateGameTime(timePos);
}

void NetworkGameController::SyncGameTimer(float timePos) {
    gameTimer->SyncGameTimer(timePos);
}

void NetworkGameController::OnHalfTimeReached() {
    XDebug::Log(" [Half Timer: Reset Game]: Half timer reached. Calling Reset game", Mask::PvP);
    OnCurrentGameTime(gameTimer->GetTimePos());
    ResetGame(false, false);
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
    isTimeOver = true;
    if (const Ref<NetworkPlayer> own = getLocalPlayer()) own->RPC_TimeOver();
    if (isRivalTimeOver || !getRemotePlayer()) return EndGame(false);
    After(kLongestWaitForRivalsTimeOver, {this, [this] { EndGame(false); }});
}

void NetworkGameController::OnRivalTimeOver() {
    isRivalTimeOver = true;
    if (isTimeOver) EndGame(false);
}

}  // namespace strivix
