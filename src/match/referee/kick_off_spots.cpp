/*
 * Puts the characters, the ball and, outside the drills, the camera back for a restart, shifted
 * along x by who scored last. ResetTransforms does the common placing first and, in a tutorial,
 * ends with ResetDrill, which places the rival anew and prepares the step of the running drill.
 * The offsets are plain distances from the level, to which Towards gives a direction.
 */
#include "match/referee/kick_off_spots.h"

#include "engine/animation/animator.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/setup/line_up.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/camera/camera_follow.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {

void KickOffSpots::ResetTransforms() const {
    const Ref<Object> playerSpot = game.currentPlayerLevelStructure->PlayerResetPosition;
    const Ref<Object> aiSpot = game.currentAILevelStructure->PlayerResetPosition;
    // A missing spot leaves everything where it was, rather than moving only some of it.
    if (!playerSpot || !aiSpot || !game.BallStartTransform) return;

    const bool isDrill = TutorialManager::IsPending();
    // In the other drills the player only gets its rotation set here; ResetPlayer is for matches
    // and for the drill in switching players.
    if (isDrill && game.currentLevel->tutorialMode != TutorialMode::SwitchPlayers) {
        game.tutorialController->SetPlayerRotation();
    } else {
        game.player->ResetPlayer(playerSpot, getPlayerOffset());
    }
    game.ai->ResetPlayer(aiSpot, getAIOffset());
    game.ball->ResetBall(game.BallStartTransform, getBallOffset());
    if (!isDrill && game.camera) game.camera->ResetCamera();
    if (game.currentLevel->levelType == LevelType::THREE_VS_THREE) LineUp(game).SetupAllies(false);
    if (isDrill) ResetDrill();
}

float KickOffSpots::getPlayerOffset() const {
    if (!didAImakeLastGoal) return 0;
    return Towards(game.currentPlayerLevelStructure->Goal, game.currentLevel->PlayerOffsetPositionForAttack);
}

float KickOffSpots::getAIOffset() const {
    // The flag is false before the first goal too; it is the check in Towards that keeps the
    // computer from starting forward then.
    if (didAImakeLastGoal) return 0;
    return Towards(game.currentAILevelStructure->Goal, game.currentLevel->PlayerOffsetPositionForAttack);
}

float KickOffSpots::getBallOffset() const {
    // The ball moves towards the goal that the conceding side attacks.
    const auto conceding = didAImakeLastGoal ? game.currentPlayerLevelStructure : game.currentAILevelStructure;
    return Towards(conceding->Goal, game.currentLevel->BallOffsetForPositioningTowardsScoringTeam);
}

float KickOffSpots::Towards(Ref<Object> goal, float distance) const {
    if (!game.shouldCheckLastGoalStatistics()) return 0;
    // With the goal at x = -20, the ball's spot at 0 and a distance of 2, the sign is -1 and the
    // shift is -2.
    return distance * glm::sign(goal->Position().x - game.BallStartTransform->Position().x);
}

void KickOffSpots::ResetDrill() const {
    LineUp(game).PlaceTutorialRival();
    TutorialController& tutorial = *game.tutorialController;
    switch (game.currentLevel->tutorialMode) {
        case TutorialMode::Dribble:
        case TutorialMode::Sprint:
            game.ai->Self()->Get<Animator>()->SetTrigger(PlayerBase::idleState);
            tutorial.InitializeMoveTutorial();
            break;
        case TutorialMode::Pass: tutorial.SetPassElementsPositions(); break;
        case TutorialMode::Shoot: tutorial.EnableNextShootTutorialStep(); break;
        case TutorialMode::Tackle:
        case TutorialMode::Pressure: tutorial.EnableNextDefenseTutorialStep(); break;
        case TutorialMode::SwitchPlayers:
            tutorial.EnableNextSwitchTutorialStep();
            tutorial.ToggleAllowedMovementAreaContainer(true);
            break;
    }
    const LevelType type = game.currentLevel->levelType;
    // THREE_VS_THREE is left out because ResetTransforms has already set up its allies.
    if (type == LevelType::TWO_VS_ONE || type == LevelType::ALLIES_ONLY) LineUp(game).SetupAllies(false);
}

}  // namespace strivix
