#include "avatar/configure_character.h"
#include "engine/scene/scenes.h"
#include "main/driver/game_reports.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/game_controller.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/game_timer.h"
#include "players/player_controller_v3.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"

namespace strivix {
namespace {

Json Point(Vec3 point) {
    return Json::Array{point.x, point.y, point.z};
}

Json Outfit(const PlayerBase& character) {
    Json::Array names;
    if (const Ref<ConfigureCharacter> avatar = character.Self()->Get<ConfigureCharacter>()) {
        for (const Ref<Object>& part : avatar->Parts()) {
            if (part) names.push_back(part->Name());
        }
    }
    return names;
}

Json Report(const PlayerBase& character) {
    return Json::Object{{"name", character.Name()},
                        {"position", Point(character.Position())},
                        {"outfit", Outfit(character)},
                        {"speed", character.m_PlayerData ? character.m_PlayerData->velocityWithoutBall : 0},
                        {"state", std::string(EnumName(character.mPlayerState))},
                        {"hasBall", character.HasBall()},
                        {"shield", character.IsShieldActivated()}};
}

/// Where the goalkeeper that a powerup brings stands, while there is one.
Json Goalkeeper() {
    const Ref<Object> keeper = Scenes::FindObject("Goalkeeper");
    return keeper ? Point(keeper->Position()) : Json();
}

/// The user's character first, then the main opponent.
Json Characters(const GameController& game) {
    Json::Array characters;
    std::vector<Ref<PlayerBase>> all = Scenes::FindAll<PlayerBase>();
    const auto rank = [&](const Ref<PlayerBase>& each) {
        return each->Self() == game.player->Self() ? 0 : each->Self() == game.ai->Self() ? 1 : 2;
    };
    std::ranges::stable_sort(all, {}, rank);
    for (const Ref<PlayerBase>& character : all) {
        if (character->IsEnabled()) characters.push_back(Report(*character));
    }
    return characters;
}

Json OnlineReport(const NetworkGameController& game) {
    Json::Array characters;
    for (const Ref<NetworkPlayer>& character : {game.getLocalPlayer(), game.getRemotePlayer()}) {
        if (!character) continue;
        characters.push_back(Json::Object{{"name", character->Self()->Name()},
                                          {"position", Point(character->Position())},
                                          {"state", std::string(EnumName(character->State()))}});
    }
    const StrivixGame score = game.currentGame.value_or(StrivixGame());
    return Json::Object{{"score", Json::Array{score.playerGoals, score.aiGoals}},
                        {"clock", game.gameTimer->GetTimePos()},
                        {"playing", game.getLocalPlayer() && game.getLocalPlayer()->IsPlaying()},
                        {"over", game.HasEnded()},
                        {"exit", game.ExitReason()},
                        {"half", game.isHalfTimeOver ? 2 : 1},
                        {"ball", game.getBall() ? Point(game.getBall()->Position()) : Json()},
                        {"characters", std::move(characters)}};
}

}  // namespace

Json MatchReport() {
    if (const auto online = Scenes::Find<NetworkGameController>()) return OnlineReport(*online);
    const Ref<GameController> game = GameController::instance;
    if (!game || !game->IsEnabled()) return Json::Object{{"ball", nullptr}, {"playing", false}, {"over", false}};
    const StrivixGame score = game->currentGame ? *game->currentGame : StrivixGame();
    return Json::Object{{"score", Json::Array{score.playerGoals, score.aiGoals}},
                        {"clock", game->gameTimer->GetTimePos()},
                        {"playing", game->player->hasGameStarted},
                        {"over", game->HasEnded()},
                        {"half", game->currentPlayerLevelStructure == game->LevelStructureForAI_2 ? 1 : 2},
                        {"ball", Point(game->ball->Position())},
                        {"ballSpeed", game->ball->getBallSpeed()},
                        {"goalkeeper", Goalkeeper()},
                        {"characters", Characters(*game)}};
}

}  // namespace strivix
