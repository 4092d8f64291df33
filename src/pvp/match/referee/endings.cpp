#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/time.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "players/game_timer.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_backend.h"
#include "pvp/qvd_network_controller.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {

namespace {

constexpr int kOnlineMode = 2;  ///< For analytics.

}  // namespace

void NetworkGameController::EndGame(bool forceEnd) {
    if (!currentGame || std::exchange(hasEnded, true)) return;
    XDebug::Log(Self()->Name() + " [End Game]: Game End Called", Mask::PvP);
    if (IsMaster() && !forceEnd) {
        for (const Ref<NetworkPlayer>& character : Characters()) character->RPC_EndGame(false);
    }
    controllerManager->getAnalyticsDataController()->LogPVP_OnEndGame(kOnlineMode, currentGame->playerGoals,
                                                                      currentGame->aiGoals, _exitReason);
    ReportResult();
    LeaveLikeness();
    LeaveSession();
}

void NetworkGameController::ReportResult() {
    const auto [seconds, own, rival] = *currentGame;
    XDebug::Log(Format("<color=orange>RESULT Me:{0} Other:{1}</color>", own, rival), Mask::PvP);
    int code = Constants::PVP_MATCHCODE_DRAW;
    if (own > rival) {
        code = Constants::PVP_MATCHCODE_WIN;
        PVPBackend::QueryWinMMR();
    } else if (own < rival) {
        code = Constants::PVP_MATCHCODE_LOSS;
        PVPBackend::QueryLoseMMR();
    } else {
        PVPBackend::QueryDrawMMR();
    }
    gamePlayUIController->SetScore(rival, own);
    gamePlayUIController->OnEndGame_Network(code, qVDNetworkController, this);
    GamePlayEvents::endGame.Raise(own > rival);
}

/// The characters go with the session, and the result's stage needs somebody on it.
void NetworkGameController::LeaveLikeness() {
    const Ref<Object> own = LocalCharacter();
    if (own) likeness = Instantiate(likenessPrefab, own->Position(), own->Rotation());
}

void NetworkGameController::LeaveSession() {
    gameTimer->PauseGameTimer();
    gameTimer->StopAllRoutines();
    watchDog.Stop();
    _pingEnable = false;
    for (const auto& marker : {playerObjectFollower, rivalObjectFollower}) marker->Self()->SetActive(false);
    if (const auto own = getLocalPlayer()) netRunner->Despawn(own->GetNetworkObject());
    if (const auto ball = getBall()) netRunner->Despawn(ball->GetNetworkObject());
    qVDNetworkController->ShutdownAll();
    DeassignEvent(true);
}

// ---- Before time

void NetworkGameController::ForceResult(bool won, const std::string& reason) {
    if (hasEnded) return;
    XDebug::LogWarning((won ? "ForceWin due to " : "ForceLose due to ") + reason, Mask::Game);
    _exitReason = reason;
    if (!currentGame) return ForceQuit(true);
    currentGame->playerGoals = won ? 1 : 0;
    currentGame->aiGoals = won ? 0 : 1;
    EndGame(true);
}

void NetworkGameController::ForceQuit(bool gotoMenuScene) {
    if (std::exchange(hasEnded, true)) return;
    controllerManager->getAnalyticsDataController()->LogPVP_OnEndGame(kOnlineMode, 0, 0, _exitReason);
    LeaveSession();
    if (!gotoMenuScene) return;
    controllerManager->getSceneController()->LoadScene(
        Constants::SCENE_PVP_MENU, [] { Time::SetScale(1); }, Constants::RELOAD_PVPMENU_FROM_GAME_SCENE);
}

/// Near the end the match runs out with its real score: the rival's clock may simply have finished first.
void NetworkGameController::OnPlayerLeft(PlayerNumber player) {
    if (player == netRunner->LocalPlayer()) return;
    if (isTimeOver) return EndGame(false);  // It was only waiting for the rival to finish.
    const bool nearTheEnd = currentGame && RoundToInt(currentGame->gameTime - gameTimer->GetTimePos()) <=
                                               Constants::PVP_THRESHOLD_LEAVE_GAME_IS_WIN;
    if (nearTheEnd) return;
    ForceWin("RivalExit");
    TipsView::ShowTip(Translate("error.opponent.left"));  // Afterwards, since the result closes any tip.
}

void NetworkGameController::OnSessionLost(ShutdownReason reason) {
    XDebug::Log(Format("Network Shutdown Reason: <color=yellow>{0}</color>", reason), Mask::PvP);
    if (reason == ShutdownReason::OperationCanceled) return;
    if (reason != ShutdownReason::DisconnectedByServerLogic) {
        currentGame.reset();
        const bool timedOut = reason == ShutdownReason::CloudTimeout;
        TipsView::ShowTip(Translate(timedOut ? "season.no.connection.info" : "connection.error"));
    }
    ForceLose(std::string(EnumName(reason)));
}

// ---- A match that never gets set up

void NetworkGameController::OnNetworkStateUpdated(IQVDNetworkController::Stage stage) {
    if (stage == IQVDNetworkController::Stage::ConnectingClients) StartWatchDog();
}

void NetworkGameController::StartWatchDog() {
    watchDog.Stop();
    watchDog = StartRoutine(CR_WatchDog());
}

Routine NetworkGameController::CR_WatchDog() {
    co_await Seconds(Constants::PVP_WATCHDOG_TIMEOUT);
    const bool alone = qVDNetworkController->currentPlayers.size() < protocol::kSessionCapacity;
    if (!alone && currentGame) co_return;
    XDebug::LogWarning(alone
                           ? " [Network]: Watchdog triggered (<2 players)"
                           : " [Network]: Watchdog triggered (Game not initialized yet. Other player not responding?)",
                       Mask::PvP);
    // From here on there is no match, whoever may still turn up.
    isSetUp = true;
    currentGame.reset();
    DeassignEvent(false);
    AlertView::ShowPopupWithOneOption("Error", Translate("connection.error"), {this, [this] { ForceWin("Watchdog"); }});
}

}  // namespace strivix
