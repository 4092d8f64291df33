/*
 * Checks requests for powerups against the states of the two leaders and hands the granted ones to
 * the characters. CanPlayerPerformPowerup only answers, and for the user alone; no activating
 * method here calls it. Teleport and shields therefore test the state themselves, while
 * goalkeepers and boosts are passed straight on.
 */
#include "match/contests/powerup_gate.h"

#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PlayerState;

bool PowerupGate::CanPlayerPerformPowerup(PowerupType powerupType) const {
    const PlayerBase& user = *match.player;
    switch (powerupType) {
        case PowerupType::SHIELD: return !user.IsIn(SHOOTING, STUN, POWERUP) && !user.IsShieldActivated();
        case PowerupType::TELEPORT: return AreBothFreeToTeleport();
        // Other types are never refused here, whatever the user is doing.
        default: return true;
    }
}

bool PowerupGate::AreBothFreeToTeleport() const {
    return !match.player->IsIn(SHOOTING, BLOCK, DASH, POWERUP, STUN) &&
           !match.ai->IsIn(SHOOTING, BLOCK, DASH, POWERUP) && match.ai->IsLive();
}

void PowerupGate::Player_activatePowerup() {
    if (!AreBothFreeToTeleport()) return;
    // AreBothFreeToTeleport bars a stunned user but not a stunned opponent, so the opponent's stun
    // ends before the swap.
    match.ai->ForceStopStun();
    match.player->Teleport(match.ai, true);
    match.ai->Teleport(match.player, false);
}

void PowerupGate::Player_activateShieldPowerup() {
    if (!match.player->IsStunned()) match.player->ActivateShield();
}

void PowerupGate::Ai_activateShieldPowerup() {
    if (!match.ai->IsStunned()) match.ai->ActivateShield();
}

// A keeper stands in the goal that the other side's map attacks.

void PowerupGate::Player_activateGoalkeeperPowerup() {
    match.player->ActivateGoalkeeper(match.controllerManager, match.currentAILevelStructure);
}

void PowerupGate::Ai_activateGoalkeeperPowerup() {
    match.ai->ActivateGoalkeeper(match.controllerManager, match.currentPlayerLevelStructure);
}

void PowerupGate::ApplyPlayerBoost(bool obj, bool completed) {
    match.player->ApplyBoost(obj, completed);
}

}  // namespace strivix
