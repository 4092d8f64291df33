/*
 * Ends a match by each of its routes: time over, a rival leaving, a lost session, or a match that
 * never got set up. EndGame reports a result, while ForceQuit leaves without one; both claim
 * hasEnded through an exchange, so the first to arrive wins and later calls do nothing.
 * ForceResult picks between them by whether a scoreboard exists, which makes resetting currentGame
 * the way to say that no result should count. LeaveSession is the teardown they share.
 */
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
#include "pvp/pvp_utils.h"
#include "pvp/qvd_network_controller.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {

namespace {

constexpr int kOnlineMode = 2;  ///< For analytics.

}  // namespace

void NetworkGameController::EndGame(bool forceEnd) {
    // The scoreboard is tested first, so a call without one leaves hasEnded untouched and
    // ForceQuit can still do its work.
    if (!currentGame || std::exchange(hasEnded, true)) return;
    XDebug::Log(Self()->Name() + " [End Game]: Game End Called", Mask::PvP);
    if (IsMaster()) {
        XDebug::Log("Since this system has scene authority, it should start calling end game event", Mask::PvP);
        // A forced end follows from something this peer noticed by itself, so the characters are
        // not sent the normal end.
        if (!forceEnd) {
            for (const Ref<NetworkPlayer>& character : Characters()) character->RPC_EndGame(false);
        }
    }
    if (const Ref<AnalyticsDataController> analytics = PVPUtils::GetAnalytics()) {
        analytics->LogPVP_OnEndGame(kOnlineMode, currentGame->playerGoals, currentGame->aiGoals, _exitReason);
    }
    XDebug::Log(Self()->Name() + " [End Game]: Calling end game UI", Mask::PvP);
    // The order matters: the result animates the characters and the likeness copies the local
    // one's pose, so both must come before LeaveSession despawns it.
    ReportResult();
    LeaveLikeness();
    LeaveSession();
}

void NetworkGameController::ReportResult() {
    // These names follow the field order of StrivixGame: match time, own goals, rival goals.
    // Reordering that struct would silently change their meaning here.
    const auto [seconds, own, rival] = *currentGame;
    int code = Constants::PVP_MATCHCODE_DRAW;
    if (own > rival) {
        code = Constants::PVP_MATCHCODE_WIN;
        PVPBackend::QueryWinMMR();
        XDebug::Log(Format("<color=orange>RESULT Me:{0} Other:{1} Player Win</color>", own, rival), Mask::PvP);
    } else if (own < rival) {
        code = Constants::PVP_MATCHCODE_LOSS;
        PVPBackend::QueryLoseMMR();
        XDebug::Log(Format("<color=orange>RESULT Me:{0} Other:{1} Opponent Win</color>", own, rival), Mask::PvP);
    } else {
        PVPBackend::QueryDrawMMR();
        XDebug::Log("<color=orange>Draw Game</color>", Mask::PvP);
    }
    // The rival's goals go first. A 3:1 win calls SetScore(1, 3), sends the win code and raises
    // endGame with true; a draw raises false, just as a loss does.
    gamePlayUIController->SetScore(rival, own);
    gamePlayUIController->OnEndGame_Network(code, qVDNetworkController, this);
    GamePlayEvents::endGame.Raise(own > rival);

    // Either may be missing, for instance when the rival leaving is what ended the match.
    const Ref<NetworkPlayer> local = getLocalPlayer(), remote = getRemotePlayer();
    // After a loss both characters are animated, after a win just the local one, and after a draw
    // neither.
    if (own < rival) {
        if (local) local->StartLoseState();
        if (remote) remote->StartWinCelebration(1, "normalWin");
    } else if (own > rival) {
        XDebug::Log("[Game Controller]: Players starting win animation", Mask::PvP);
        if (local) local->StartWinCelebration(1, "normalWin");
    }
}

/// The characters go with the session, and the result's stage needs somebody on it.
void NetworkGameController::LeaveLikeness() {
    // Takes the pose the character has right now; if it is already gone, no likeness is made.
    const Ref<Object> own = LocalCharacter();
    if (own) likeness = Instantiate(likenessPrefab, own->Position(), own->Rotation());
}

// Each peer despawns its own character, and the ball goes with whichever peer controls it, so
// nothing is despawned twice. This happens before ShutdownAll, because the runner has to be alive
// to pass it on.
void NetworkGameController::LeaveSession() {
    gameTimer->PauseGameTimer();
    gameTimer->StopAllRoutines();
    watchDog.Stop();
    _pingEnable = false;
    for (const auto& marker : {playerObjectFollower, rivalObjectFollower}) marker->Self()->SetActive(false);
    if (const auto own = getLocalPlayer()) {
        XDebug::Log(" [End Game] Despawn " + own->GetDebugTag(), Mask::PvP);
        netRunner->Despawn(own->GetNetworkObject());
    }
    if (const auto ball = getBall(); ball && ball->IsLocalControlled()) {
        XDebug::Log(" [End Game]: Since this system has state authority of ball, it should despawn the ball",
                    Mask::PvP);
        netRunner->Despawn(ball->GetNetworkObject());
    }
    XDebug::Log(" [End Game]: Calling shutdown", Mask::PvP);
    qVDNetworkController->ShutdownAll();
    DeassignEvent(true);
}

// ---- Before time

void NetworkGameController::DeassignPlayerEvent() {
    for (const Ref<NetworkPlayer>& character : Characters()) {
        // The owners mirror AssignPlayerEvents, where the goalkeeper listener is registered under
        // this controller and the shield listener under the character itself. RemoveAll has to be
        // given the same owner to find them.
        character->activateGoalkeeperPowerup.RemoveAll(this);
        character->activateShieldPowerup.RemoveAll(character);
    }
}

void NetworkGameController::ForceResult(bool won, const std::string& reason) {
    // Tested without being set: EndGame or ForceQuit must claim the flag, and would return at once
    // if it were already taken here.
    if (hasEnded) return;
    XDebug::LogWarning((won ? "ForceWin due to " : "ForceLose due to ") + reason, Mask::Game);
    // Stored before either exit, since both pass it to analytics.
    _exitReason = reason;
    if (!currentGame) {
        if (won) {
            XDebug::LogWarning("Error in ForceWin there is no scoreboard", Mask::Game);
        } else {
            XDebug::LogWarning("Error in ForceLose: there is no scoreboard", Mask::Game);
        }
        return ForceQuit(true);
    }
    // The real score is overwritten, so a player trailing 2:3 when the rival leaves finishes with
    // 1:0.
    currentGame->playerGoals = won ? 1 : 0;
    currentGame->aiGoals = won ? 0 : 1;
    EndGame(true);
}

// Analytics get 0:0 and no rating query is made, so the match counts neither as a win nor as a
// loss here.
void NetworkGameController::ForceQuit(bool gotoMenuScene) {
    if (std::exchange(hasEnded, true)) return;
    if (const Ref<AnalyticsDataController> analytics = PVPUtils::GetAnalytics()) {
        analytics->LogPVP_OnEndGame(kOnlineMode, 0, 0, _exitReason);
    } else {
        XDebug::LogWarning("Error in ForceQuit Analytics no analytics", Mask::PvP);
    }
    DeassignPlayerEvent();
    LeaveSession();
    if (!gotoMenuScene) return;
    // The callback puts the time scale back to 1, so the menu does not inherit a slowed or stopped
    // clock.
    controllerManager->getSceneController()->LoadScene(
        Constants::SCENE_PVP_MENU, [] { Time::SetScale(1); }, Constants::RELOAD_PVPMENU_FROM_GAME_SCENE);
}

/// Near the end the match runs out with its real score: the rival's clock may simply have finished first.
void NetworkGameController::OnPlayerLeft(PlayerNumber player) {
    XDebug::Log("[Player Left]: Finding local player to make win..", Mask::PvP);
    if (player == netRunner->LocalPlayer()) {
        XDebug::LogWarning(Format("Left Local player??? Local is: {0} Left:{1}", netRunner->LocalPlayer(), player),
                           Mask::PvP);
        return;
    }
    XDebug::Log("[Player Left]: Found my player to win", Mask::PvP);
    if (isTimeOver) return EndGame(false);  // It was only waiting for the rival to finish.
    // The difference is the time left: with 90 s to play and the clock at 86.6, 3.4 rounds to 3,
    // which is compared with the threshold. Without a scoreboard this is false, and the forced win
    // ends in ForceQuit.
    const bool nearTheEnd = currentGame && RoundToInt(currentGame->gameTime - gameTimer->GetTimePos()) <=
                                               Constants::PVP_THRESHOLD_LEAVE_GAME_IS_WIN;
    // The match plays on alone; OnTimeOver then finds no remote player and ends it without
    // waiting.
    if (nearTheEnd) return;
    ForceWin("RivalExit");
    TipsView::ShowTip(Translate("error.opponent.left"));  // Afterwards, since the result closes any tip.
}

void NetworkGameController::OnSessionLost(ShutdownReason reason) {
    XDebug::Log(Format("{0} Network Shutdown Reason: <color=yellow>{1}</color>", GetDebugTag(), reason), Mask::PvP);
    // A cancelled operation is not a lost connection, so it costs the player nothing.
    if (reason == ShutdownReason::OperationCanceled) return;
    if (reason != ShutdownReason::DisconnectedByServerLogic) {
        // Dropping the scoreboard turns the forced loss below into a plain quit. A disconnect by
        // server logic keeps it and is recorded as 0:1.
        currentGame.reset();
        const bool timedOut = reason == ShutdownReason::CloudTimeout;
        TipsView::ShowTip(Translate(timedOut ? "season.no.connection.info" : "connection.error"));
    }
    ForceLose(std::string(EnumName(reason)));
}

// ---- A match that never gets set up

void NetworkGameController::OnNetworkStateUpdated(IQVDNetworkController::Stage stage) {
    XDebug::Log(Format("{0} <color=#aaffaa>Updated State: <b>{1}</b></color>", GetDebugTag(), stage), Mask::PvP);
    if (stage == IQVDNetworkController::Stage::ConnectingClients) StartWatchDog();
}

// Stops any earlier run first, so reaching the connecting stage twice leaves one watchdog with a
// fresh timeout.
void NetworkGameController::StartWatchDog() {
    watchDog.Stop();
    watchDog = StartRoutine(CR_WatchDog());
}

Routine NetworkGameController::CR_WatchDog() {
    XDebug::Log(Format("{0} [Network]: Watchdog started ({1} s)", GetDebugTag(), Constants::PVP_WATCHDOG_TIMEOUT),
                Mask::PvP);
    co_await Seconds(Constants::PVP_WATCHDOG_TIMEOUT);
    const bool alone = qVDNetworkController->currentPlayers.size() < protocol::kSessionCapacity;
    // A full session with a scoreboard means that InitGame got through. A full session without one
    // still counts as failed.
    if (!alone && currentGame) co_return;
    XDebug::LogWarning(alone
                           ? " [Network]: Watchdog triggered (<2 players)"
                           : " [Network]: Watchdog triggered (Game not initialized yet. Other player not responding?)",
                       Mask::PvP);
    // From here on there is no match, whoever may still turn up.
    isSetUp = true;
    // Without a scoreboard BeginGame refuses to start, and the popup's forced win becomes a return
    // to the menu with no win reported.
    currentGame.reset();
    DeassignEvent(false);
    AlertView::ShowPopupWithOneOption("Error", Translate("connection.error"), {this, [this] { ForceWin("Watchdog"); }});
}

}  // namespace strivix
