// What GameController tells the characters about the two sides.

#include "engine/scene/live_list.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {

bool GameController::isCharacterIsInAITeam(Ref<PlayerBase> character) const {
    // An AllyBehaviour is itself an AIBehaviourV3 and occurs on both sides, so it must be asked
    // for its side first. The plain test below is left for characters without one.
    if (const auto ally = character->Self()->Get<AllyBehaviour>()) return !ally->IsPlayerAlly();
    return bool(character->Self()->Get<AIBehaviourV3>());
}

bool GameController::isPlayerInOffensivePosition(Ref<PlayerBase> character) const {
    const auto map = isCharacterIsInAITeam(character) ? currentAILevelStructure : currentPlayerLevelStructure;
    // Only the distance along x counts, and exactly half the field is enough. With a length of 40
    // and the Goal at x = 20, a character at x = 0 passes (20 >= 20) and one at x = 1 does not
    // (19).
    return std::abs(character->Position().x - map->Goal->Position().x) >= fieldLength / 2;
}

bool GameController::ifPlayerIsInOffensiveArea(Ref<PlayerBase> character) const {
    // Measures the reach to the ball, not a place on the pitch.
    return glm::distance(character->Position(), ball->Position()) < character->m_PlayerData->dashRange;
}

bool GameController::ifBallAcquiredByOpponent(Ref<PlayerBase> character) const {
    // Asks the other side's leader only; a ball held by one of its allies does not count.
    return isCharacterIsInAITeam(character) ? player->HasBall() : ai->HasBall();
}

bool GameController::isNodeOccupiedByAlly(Ref<Object> node, Ref<AllyBehaviour> allyBehaviour) const {
    return std::ranges::any_of(allAllies, [&](const Ref<AllyBehaviour>& ally) {
        return ally != allyBehaviour && ally->CurrentTargetNode() == node;
    });
}

void GameController::FindAllAllies() {
    allAllies = LiveList<AllyBehaviour>::All();  // A switch in play searches no scene.
}

void GameController::SetNewAI(Ref<AIBehaviourV3> newAI) {
    // Events and alert trigger are taken off the old leader while ai still refers to it, then set
    // up on the new one.
    play->DisableAIEvents();
    ai->DisableAlertTrigger(true);
    ai = newAI;
    ai->DisableAlertTrigger(false);
    ai->AssignData(currentLevel->mainAI.aiData);
    ai->SetLevelAiStructure(currentAILevelStructure, currentPlayerLevelStructure->Goal);
    play->ListenToAIEvents();
    FixUpCollisions();
}

void GameController::OnBallDetectedInPlayerAllyVicinity(Ref<AllyBehaviour> playerAlly, bool wasIdleCheck) {
    play->possession.OnBallDetectedInPlayerAllyVicinity(playerAlly, wasIdleCheck);
}

void GameController::DismissCaptureEventForCurrentTarget(bool keepPreviousControl) {
    play->possession.DismissCaptureEventForCurrentTarget(keepPreviousControl);
}

}  // namespace strivix
