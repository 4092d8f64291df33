/*
 * Connects and disconnects the match's event handlers and tracks whether play is running. Each
 * group of events has one function that takes a flag, so connecting and disconnecting work through
 * the same list and cannot drift apart. The handlers belong to the possession, contacts, powerups
 * and director members, to the match and to this object. Player and AI handlers sit on whoever
 * match.player and match.ai refer to at the time of the call, so a side has to be disconnected
 * before its leader changes and connected again after.
 */
#include "match/contests/match_play.h"

#include "match/game_controller.h"
#include "match/hazards/cot_behaviour.h"
#include "match/hazards/mini_event_controller.h"
#include "match/pitch/collision_broadcast.h"
#include "match/pitch/wall_boundary.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

/// Leaves the handler on the event exactly once, or not at all.
template <class Listener, class Method, class... Args>
void Wire(bool on, Event<Args...>& event, Listener& listener, Method method) {
    // Removing first makes a repeated call harmless: without it, a second ListenToEvents would run
    // each handler twice per event.
    event.Remove(&listener, method);
    if (on) event.Add(&listener, method);
}

}  // namespace

// Inside the initializers, match names the parameter, not the member. The member is declared after
// these four and is not yet bound while they are built.
MatchPlay::MatchPlay(GameController& match)
    : possession(match), contacts(match), powerups(match), director(match), match(match) {}

void MatchPlay::OnPlayReset(bool shouldPerfromSwitch) {
    // Cleared first, because possession tests IsRunning before it dismisses a watch into a switch
    // or schedules another ally check. The old watch and its timer then go before the leads are
    // handed back.
    running = false;
    Tweens::Kill(Possession::kAllyCheckTween);
    possession.DropWatch();
    if (shouldPerfromSwitch && match.currentLevel->levelType != LevelType::ONE_VS_ONE) RestoreLeaders();
    contacts.ForgetWalls();
}

void MatchPlay::RestoreLeaders() {
    // Nothing happens if no original was recorded or if it still leads. The original is kept as an
    // object, so the leader is compared through Self().
    if (match.originalAI && match.ai->Self() != match.originalAI) {
        possession.SwitchAIFormAlly(match.ai, match.originalAI->Get<AllyBehaviour>());
    }
    if (match.originalPlayer && match.player->Self() != match.originalPlayer) {
        possession.SwitchPlayerFormAlly(match.player, match.originalPlayer->Get<AllyBehaviour>());
    }
}

// ---- Who hears what

void MatchPlay::ListenToEvents() {
    ListenToPlayerEvents();
    WireAI(true);
    WirePitch(true);
    WireMatch(true);
}

void MatchPlay::DisableEvents() {
    DisablePlayerEvents();
    WireAI(false);
    WirePitch(false);
    WireMatch(false);
}

void MatchPlay::ListenToPlayerEvents() {
    WirePlayer(true);
    if (const auto buttons = match.GamePlayUIControl()) buttons->ListenToEvents();
}

void MatchPlay::DisablePlayerEvents() {
    WirePlayer(false);
    // Allies are disconnected here, but ListenToPlayerEvents does not connect them; that takes a
    // separate call to ListenToPlayerAllies.
    WireAllies(false);
    if (const auto buttons = match.GamePlayUIControl()) buttons->DisableEvents();
}

void MatchPlay::WirePlayer(bool on) {
    // The shoot button raises a game-wide event, so it is wired before the null check, even when
    // there is no user character.
    Wire(on, GamePlayEvents::onShootButtonClick, match, &GameController::OnShoot);
    if (!match.player) return;
    PlayerControllerV3& user = *match.player;
    Wire(on, user.onCollidedWithBall, contacts, &Contacts::OnPlayerCollidedWithBall);
    Wire(on, user.onBallCollidedWhileDash, contacts, &Contacts::Player_onBallCollidedWhileDash);
    Wire(on, user.activateTeleportPowerup, powerups, &PowerupGate::Player_activatePowerup);
    Wire(on, user.activateShieldPowerup, powerups, &PowerupGate::Player_activateShieldPowerup);
    Wire(on, user.activateGoalkeeperPowerup, powerups, &PowerupGate::Player_activateGoalkeeperPowerup);
    Wire(on, user.onPerformPlayerPass, possession, &Possession::ProcessPlayerPass);
    Wire(on, user.onPerformPlayerSwitch, possession, &Possession::Player_onPerformPlayerSwitch);
}

void MatchPlay::WireAllies(bool on) {
    for (const Ref<AllyBehaviour>& ally : match.allAllies) {
        if (!ally) continue;
        // An ally that does not follow the user is wired with false and so loses the handler.
        // Calling this again after a change of lead therefore sorts the allies anew.
        Wire(on && ally->Follows(match.player), ally->checkForBallPresence, possession,
             &Possession::PlayerAllycheckForBallPresence);
    }
}

void MatchPlay::WireAI(bool on) {
    if (!match.ai) return;
    AIBehaviourV3& ai = *match.ai;
    Wire(on, ai.onCollidedWithBall, contacts, &Contacts::OnAICollidedWithBall);
    Wire(on, ai.onBallCollidedWhileDash, contacts, &Contacts::Ai_onBallCollidedWhileDash);
    Wire(on, ai.onReachedDestination, director, &AIDirector::Ai_onReachedDestination);
    Wire(on, ai.onPlayerReachedInVicinity, director, &AIDirector::Ai_onPlayerReachedInVicinity);
    Wire(on, ai.onAIWithoutBallForLongTime, director, &AIDirector::Ai_onAIWithoutBallForLongTime);
    Wire(on, ai.activateGoalkeeperPowerup, powerups, &PowerupGate::Ai_activateGoalkeeperPowerup);
    Wire(on, ai.activateShieldPowerup, powerups, &PowerupGate::Ai_activateShieldPowerup);
}

void MatchPlay::WirePitch(bool on) {
    for (const Ref<WallBoundary>& wall : match.walls) {
        if (!wall) continue;
        Wire(on, wall->onWallCollidedWithBall, contacts, &Contacts::Wall_onWallCollidedWithBall);
        Wire(on, wall->onWallCollisionExit, contacts, &Contacts::X_onWallContinuousCollidedWithBall);
        Wire(on, wall->onCharacterCollidedWithWall, contacts, &Contacts::X_onCharacterCollidedWithWall);
    }
    for (const Ref<CollisionBroadcast>& fence : match.fenceCollider) {
        if (!fence) continue;
        Wire(on, fence->OnCollision_Enter, contacts, &Contacts::FenceWall_OnCollision_Enter);
        Wire(on, fence->OnCollision_Exit, contacts, &Contacts::FenceWall_OnCollision_Exit);
    }
    // Both hazard sources share this handler, and either of them may be absent.
    constexpr auto onHazard = &Contacts::MiniEventController_OnHitWithObject;
    if (match.miniEventController) Wire(on, match.miniEventController->OnHitWithObject, contacts, onHazard);
    if (match.cOTBehaviour) Wire(on, match.cOTBehaviour->OnHitWithDividedObject, contacts, onHazard);
}

void MatchPlay::WireMatch(bool on) {
    // Kick-off and end reach the running flag through these two. DisableEvents leaves the flag as
    // it was, so until they are wired again OnPlayReset is what clears it.
    Wire(on, GamePlayEvents::startGame, *this, &MatchPlay::OnKickOff);
    Wire(on, GamePlayEvents::endGame, *this, &MatchPlay::OnEnd);
    Wire(on, GamePlayEvents::onBoostStatusChange, powerups, &PowerupGate::ApplyPlayerBoost);
    Wire(on, GamePlayEvents::onBallRelease, possession, &Possession::OnBallReleased);
}

}  // namespace strivix
