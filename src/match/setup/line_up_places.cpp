/*
 * Gives the characters their places, tuning and playing direction before a match or drill.
 * TakePositions fixes the order: the opponent is prepared first, because that step stores the two
 * level structures which the ally steps read, then come the allies, and the characters are started
 * last. While a tutorial is pending, the level's first drill entry supplies the places of the
 * opponent and the allies. FixUpCollisions stands apart and needs the ball, both leaders and the
 * allies to exist already.
 */
#include "engine/physics/physics.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/collision_broadcast.h"
#include "match/setup/line_up.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "players/ai/ally_behaviour.h"
#include "players/ai/decision_controller.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

// Reads the first entry whatever step the drill is at, and throws if the level has none.
const ElementsTransform& DrillPlaces(const GameController& game) {
    return game.currentLevel->elementsTransforms.at(0);
}

/// Anybody beyond the last spot stays where they are.
void PutOnSpots(const std::vector<Ref<AllyBehaviour>>& team, const AI_Level_Structure& map) {
    // The shorter list decides: with five allies and three spots the first three move, with two
    // allies the third spot stays unused.
    const size_t count = std::min(team.size(), map.PlayerTeamResetPositions.size());
    for (size_t i = 0; i < count; ++i) team[i]->ResetPlayer(map.PlayerTeamResetPositions[i]);
}

}  // namespace

void LineUp::FixUpCollisions() {
    // Both leaders come first, then the allies of both sides.
    std::vector<Ref<Collider>> bodies{game.player->Self()->Get<Collider>(), game.ai->Self()->Get<Collider>()};
    for (const Ref<AllyBehaviour>& ally : game.allAllies) bodies.push_back(ally->Self()->Get<Collider>());
    for (size_t i = 0; i < bodies.size(); ++i) {
        game.ball->IgnoreCollision(bodies[i], true);
        // Taking j below i meets each pair once and never pairs a body with itself: four bodies
        // give six pairs.
        for (size_t j = 0; j < i; ++j) Physics::IgnorePair(bodies[i], bodies[j]);
    }
    // The fences keep characters out of the goals, and let the ball in.
    for (const Ref<CollisionBroadcast>& fence : game.fenceCollider) {
        game.ball->IgnoreCollision(fence->Self()->Get<Collider>(), true);
    }
}

void LineUp::TakePositions() {
    PrepareAI();
    // A one-against-one level has no allies to place.
    if (game.currentLevel->levelType != LevelType::ONE_VS_ONE) SetupAllies(true);
    InitializeCharacters();
}

void LineUp::PrepareAI() {
    // The opponent plays on the first structure and the user's side on the second. The Goal handed
    // to the opponent below comes from the other side's structure.
    game.currentAILevelStructure = game.LevelStructureForAI_1;
    game.currentPlayerLevelStructure = game.LevelStructureForAI_2;
    game.ai->ResetPlayer(game.currentAILevelStructure->PlayerResetPosition);
    game.ai->AssignData(game.currentLevel->mainAI.aiData);
    game.ai->SetLevelAiStructure(game.currentAILevelStructure, game.currentPlayerLevelStructure->Goal);
    game.decision = New<DecisionController>();
    if (!TutorialManager::IsPending()) return;
    // Has to follow ResetPlayer above, which would otherwise put the opponent back on the ordinary
    // reset position.
    PlaceTutorialRival();
    SetTutorialAIGeneralNodes();
}

void LineUp::PlaceTutorialRival() {
    game.ai->Self()->SetPosition(DrillPlaces(game).rivalTransform);
}

void LineUp::SetTutorialAIGeneralNodes() {
    AI_Level_Structure& map = *game.currentAILevelStructure;
    const TutorialMode drill = game.currentLevel->tutorialMode;
    // The map is a reference, so the edits land in the structure that the game controller holds.
    // The goal nodes go in every drill, while the general nodes change in three of them.
    map.GoalNodes_Level1.clear();
    if (drill == TutorialMode::Tackle || drill == TutorialMode::Pressure) {
        map.GeneralNodes = game.tackleTutorialGeneralAINodes;
    } else if (drill == TutorialMode::SwitchPlayers) {
        map.GeneralNodes = game.switchTutorialGeneralAINodes;
    }
}

void LineUp::SetupAllies(bool assignData) {
    if (TutorialManager::IsPending()) return SetupTutorialAllies();

    const std::vector<Ref<AllyBehaviour>> rivals = AlliesOf(game.ai);
    PutOnSpots(rivals, *game.currentAILevelStructure);
    PutOnSpots(AlliesOf(game.player), *game.currentPlayerLevelStructure);
    // The flag picks one of two endings: without it the node maps are shared, with it the rivals
    // receive their data.
    if (!assignData) return ShareNodeMaps();

    const std::vector<AI_Player>& entries = game.currentLevel->aiTeamData;
    // Rival i takes entry i, and whatever is left over on either side is passed by. The user's
    // allies get no data here.
    for (size_t i = 0; i < std::min(rivals.size(), entries.size()); ++i) rivals[i]->AssignData(entries[i].aiData);
}

void LineUp::SetupTutorialAllies() {
    const auto tune = [&](Ref<Object> character) {
        character->Get<AllyBehaviour>()->AssignData(game.currentLevel->aiTeamData.at(0).aiData);
        character->Get<PlayerControllerV3>()->AssignData(game.tutorialPlayerData);
    };
    // The user's character is tuned like an ally, so it needs both an AllyBehaviour and a
    // PlayerControllerV3.
    tune(game.player->Self());
    for (const Ref<AllyBehaviour>& ally : game.allAllies) {
        // There is one ally place per drill entry, so several allies would land on the same point.
        ally->Self()->SetPosition(DrillPlaces(game).allyTransform);
        ally->Self()->SetRotation(AngleAxis(DrillPlaces(game).allyRotationEuler, kUp));
        tune(ally->Self());
    }
}

void LineUp::ShareNodeMaps() {
    game.player->SetAlliesLevelStructure(game.currentPlayerLevelStructure, game.currentAILevelStructure->Goal);
    game.ai->SetAlliesLevelStructure(game.currentAILevelStructure, game.currentPlayerLevelStructure->Goal);
}

void LineUp::InitializeCharacters() {
    if (TutorialManager::IsPending()) game.tutorialController->SetPlayerRotation();
    const bool withPowerups = game.currentLevel->shouldUsePowerupsInLevel;
    game.player->InitCharacter(true, withPowerups);
    game.ai->InitCharacter(true, withPowerups);
    for (const Ref<AllyBehaviour>& ally : game.allAllies) ally->InitCharacter(true, withPowerups);
}

std::vector<Ref<AllyBehaviour>> LineUp::AlliesOf(Ref<PlayerBase> leader) const {
    std::vector<Ref<AllyBehaviour>> team = game.allAllies;
    // Works on a copy, so the game's list stays whole. The order is kept, which ties the same ally
    // to the same spot on each call.
    std::erase_if(team, [&](const Ref<AllyBehaviour>& ally) { return ally->m_PlayerToFolllow != leader; });
    return team;
}

}  // namespace strivix
