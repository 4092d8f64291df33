/*
 * Gathers the scene's objects into the game controller and puts both teams on the pitch.
 * FetchReferences needs the current level and the hub to be set already; it finds or spawns the
 * opponent, checks what the match can't do without, and then adds the allies. PrepareCharacters
 * relies on the player found there. Missing prefabs mostly fall back to plainer ones, and a spawn
 * that still fails returns null, which leaves an ally out.
 */
#include "match/setup/line_up.h"

#include "app/i_controller_manager.h"
#include "app/records/game_data.h"
#include "app/records/stars.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "avatar/configure_character.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/wall_boundary.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/camera/camera_follow.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "menus/teams/teams_config.h"
#include "players/ai/ally_behaviour.h"
#include "players/game_timer.h"
#include "players/player_controller_v3.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kNoStar = -1;
constexpr float kStarResponseTime = 0.2f;  // Seconds.

// The stat's enum value is the index into the star's list. A list of two entries has nothing at
// index 2, so that stat gets a bonus of 0.
float BonusOf(const StarPlayerData& star, Perfromance stat) {
    const auto index = static_cast<size_t>(stat);
    return index < star.powerStats.size() ? star.powerStats[index].amount : 0;
}

// Allies carry the same behaviour as the opponent, so the flag tells them apart. Disabled
// characters are passed over, and the first match is taken.
Ref<AIBehaviourV3> OpponentInScene() {
    for (const Ref<AIBehaviourV3>& character : Scenes::FindAll<AIBehaviourV3>()) {
        if (character->IsEnabled() && !character->isAlly) return character;
    }
    return nullptr;
}

}  // namespace

bool LineUp::FetchReferences() {
    game.player = Scenes::Find<PlayerControllerV3>();
    game.ball = Scenes::Find<BallControllerV2>();
    game.walls = Scenes::FindAll<WallBoundary>();
    game.camera = Scenes::Find<CameraFollow>();
    game.gameTimer = game.Self()->Get<GameTimer>();
    if (!game.gamePlayUIController) game.gamePlayUIController = Scenes::Find<GamePlayUIController>(Search::All);
    // This comes before the check because it sets the opponent that the check asks for. The allies
    // come after it, since they are given the player or the opponent to follow.
    CreateOpponent();
    if (!game.player || !game.ai || !game.ball || !game.gamePlayUIController) {
        XDebug::FatalError("[Controller]: References Missing.. Disabling game controller", Mask::Game);
        return false;
    }

    CreateAllies();
    // There is nobody to pass to in a duel, so the pass button gives way to the powerups.
    const bool isDuel = game.currentLevel->levelType == LevelType::ONE_VS_ONE;
    game.GamePlayUIControl()->SetPassButtonVisibility(!isDuel);
    game.GamePlayUIControl()->SetPowerupsButtonVisibility(isDuel);
    return true;
}

void LineUp::PrepareCharacters() {
    const Ref<IAvatarCustomizationController> avatar = game.controllerManager->getAvatarCustomizationController();
    const float dash = avatar->DashImpact(), shoot = avatar->ShootImpact(), speed = avatar->SpeedImpact();
    XDebug::Log(Format("Dash:{0} Shoot:{1}, Speed: {2}", dash, shoot, speed), Mask::Game);

    const Shared<PlayerData> base = Assets()->getPlayerData(), max = Assets()->getPlayerMaxData();
    // The base data is assigned before the avatar's bonuses are applied with the maximum data.
    game.player->AssignData(base);
    game.player->ApplyStats(dash, shoot, speed, game.gamePlayUIController, max);
    if (game.currentLevel->levelType == LevelType::ONE_VS_ONE) return;
    // Outside a duel the player's character has an ally behaviour too, and it gets the same
    // bonuses. Mind the argument order: the maximum comes before the base.
    game.player->Self()->Get<AllyBehaviour>()->ApplyStats(dash, shoot, speed, max, base);
}

Ref<AddressableController> LineUp::Assets() const {
    return game.controllerManager->getAddressableController();
}

Shared<StarPlayerData> LineUp::Star(int id) const {
    const Shared<Stars> stars = game.controllerManager->getPlayfabDataProvider()->getStarPlayersData();
    // Null covers three cases: the stars aren't there, the id is the marker for none, or no star
    // has that id. Callers then fall back to another character.
    return stars && id != kNoStar ? stars->Find(id) : nullptr;
}

/// Beside the controller, so that it belongs to the match's scene even when that was loaded over another.
Ref<Object> LineUp::Spawn(std::string_view key) const {
    const Template source = Assets()->getPrefabsData(key);
    if (source) return Instantiate(source, game.Self()->Parent());
    XDebug::LogError(Format("{0} not found", key), Mask::Resources);
    return nullptr;
}

void LineUp::CreateOpponent() {
    const Ref<Object> spawned = SpawnOpponent();
    // Null from SpawnOpponent may mean that the scene's opponent should play or that a prefab was
    // not found. Both lead to a search of the scene, and only if that finds nothing is the
    // opponent missing.
    game.ai = spawned ? spawned->Get<AIBehaviourV3>() : OpponentInScene();
    if (!game.ai) return XDebug::LogError("AI not found", Mask::Game);
    // Without data in the level the character keeps what its prefab came with.
    if (const Shared<AIData> tuning = game.currentLevel->mainAI.aiData) game.ai->m_PlayerData = tuning;
}

/// Empty where the scene's own opponent plays.
Ref<Object> LineUp::SpawnOpponent() {
    Level& level = *game.currentLevel;
    if (TutorialManager::IsPending()) return Spawn(level.AI_Object.key);

    // Both -1 and 0 mean that the level names no star. A PvP match with such an id skips the bot
    // and is handled like any other match.
    const bool isNamed = level.mainAI.id != kNoStar && level.mainAI.id != 0;
    if (isNamed && game.isPVPGame()) {
        XDebug::Log(Format("Loading <color=white>BOT Level {0}</color> Prefab", GameController::botLevel), Mask::PvP);
        // Written into the level rather than the character, which doesn't exist yet.
        // CreateOpponent applies it after the spawn.
        if (GameController::botData) level.mainAI.aiData = GameController::botData;
        // The bot takes the place of an opponent that the scene holds, which would otherwise play beside it.
        if (const Ref<AIBehaviourV3> found = OpponentInScene()) found->Self()->SetActive(false);
        return Spawn("bot");
    }
    // A scene's own opponent wins over a named star. Without one, id 7 spawns star 7's character,
    // or the level's default if the star is unknown or its prefab missing; id 0 goes straight to
    // the default.
    if (OpponentInScene()) return nullptr;
    const Shared<StarPlayerData> star = isNamed ? Star(level.mainAI.id) : nullptr;
    const Ref<Object> character = star ? Spawn(star->star3DAIKey) : nullptr;
    return character ? character : Spawn(level.AI_Object.key);
}

void LineUp::CreateAllies() {
    const Level& level = *game.currentLevel;
    if (level.levelType == LevelType::ALLIES_ONLY || level.levelType == LevelType::TWO_VS_ONE) {
        Enlist(Spawn("InteractiveTutorials/TutorialAlly"), game.player);
    } else if (level.levelType == LevelType::THREE_VS_THREE) {
        for (int index = 0; const AI_Player& entry : level.aiTeamData) CreateComputerAlly(entry, index++);
        for (int index = 0; const int starId : UserStarIds()) CreateUserAlly(starId, index++);
    }
}

Ref<AllyBehaviour> LineUp::Enlist(Ref<Object> character, Ref<PlayerBase> leader) {
    // A failed spawn ends here, so the team plays one short and nothing empty enters the list.
    // That list holds the allies of both teams; the leader tells them apart.
    if (!character) return nullptr;
    const Ref<AllyBehaviour> ally = character->Get<AllyBehaviour>();
    ally->m_PlayerToFolllow = leader;
    game.allAllies.push_back(ally);
    return ally;
}

void LineUp::CreateComputerAlly(const AI_Player& entry, int index) {
    const Shared<StarPlayerData> star = Star(entry.id);
    Ref<Object> character = star ? Spawn(star->star3DAllyAIKey) : nullptr;
    // In an event, an entry without a usable star gets an event bot in its team's outfit. The
    // numbered dummy is the last resort, and the only one outside events.
    if (!character && GameController::_eventdata) {
        character = Spawn(Format("EventBot_{0}", index));
        if (const Ref<ConfigureCharacter> outfit = character ? character->Get<ConfigureCharacter>() : nullptr) {
            // The item is set before the component is enabled, so that it is already there when
            // the component starts.
            outfit->upperBodyItemId = Assets()->getTeamsConfig()->GetTeamAvatarID(std::to_string(entry.teamId));
            outfit->SetEnabled(true);
        }
    }
    const Ref<AllyBehaviour> ally = Enlist(character ? character : Spawn(Format("DummyAllyAI{0}", index)), game.ai);
    // The entry's data applies to whichever character was found, a dummy included.
    if (ally && entry.aiData) ally->m_PlayerData = entry.aiData;
}

void LineUp::CreateUserAlly(int starId, int index) {
    const Shared<StarPlayerData> star = Star(starId);
    const Ref<Object> character = star ? Spawn(star->star3DAllyPlayerKey) : nullptr;
    const Ref<AllyBehaviour> ally = Enlist(character ? character : Spawn(Format("DummyAlly{0}", index)), game.player);
    // A dummy without a star keeps its own stats. If the star is known and only its prefab is
    // missing, the dummy plays with the star's bonuses.
    if (!ally || !star) return;

    const float dash = BonusOf(*star, Perfromance::Dash), shoot = BonusOf(*star, Perfromance::Shoot),
                speed = BonusOf(*star, Perfromance::Speed);
    const Shared<PlayerData> base = Assets()->getPlayerData(), max = Assets()->getPlayerMaxData();
    // The controller and the ally behaviour each hold stats, so both are given the same bonuses.
    // The null stands where the player's own call passes the match UI.
    ally->Self()->Get<PlayerControllerV3>()->ApplyStats(dash, shoot, speed, nullptr, max, base);
    ally->ApplyStats(dash, shoot, speed, max, base);
    ally->aiData()->BeginResponseTime = kStarResponseTime;
}

/// The career's first match is played before the player has a club.
std::vector<int> LineUp::UserStarIds() const {
    const Ref<IPlayfabDataProvider> provider = game.controllerManager->getPlayfabDataProvider();
    // Level 0 counts as the first career match only without an event; an event played while the
    // number is 0 still uses the saved stars.
    if (GameController::loadedlevel != 0 || GameController::_eventdata) {
        return provider->GetPlayerDataFromCache()->gameData->selectedStars;
    }
    const auto gameData = provider->getGameData();
    // Missing game data and an empty list are treated alike: stars 1 and 2 fill the two places.
    return gameData && !gameData->tutorialLevelTeamIds.empty() ? gameData->tutorialLevelTeamIds : std::vector{1, 2};
}

}  // namespace strivix
