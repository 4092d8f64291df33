/*
 * Builds the JSON account of the match under way, read afresh from the live scene at each call,
 * with nothing kept between calls. MatchReport picks one of three shapes: the online one when a
 * network controller is in the scene, a short one when no local game is enabled, and otherwise the
 * full local one. The full one gathers the drill, the goalkeeper and the characters from the
 * helpers, which give an empty Json for what is absent. Positions are in the world's units, while
 * a character's box is in screen pixels and is compared with the thumbs' controls to tell what
 * covers it.
 */
#include "app/constants.h"
#include "avatar/configure_character.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widget.h"
#include "main/driver/game_reports.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/game_controller.h"
#include "match/tutorial/drills/checkpoints_controller.h"
#include "match/tutorial/tutorial_controller.h"
#include "match_ui/camera/controls_clearance.h"
#include "platform/desktop/key_touches.h"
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

// A character without a ConfigureCharacter gives an empty list, and parts that are not there are
// skipped, so an entry's index does not tell which part it is.
Json Outfit(const PlayerBase& character) {
    Json::Array names;
    if (const Ref<ConfigureCharacter> avatar = character.Self()->Get<ConfigureCharacter>()) {
        for (const Ref<Object>& part : avatar->Parts()) {
            if (part) names.push_back(part->Name());
        }
    }
    return names;
}

/// The box on screen that holds the character's body.
std::optional<Rect> BoxOnScreen(const PlayerBase& character) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no box, which Report treats like a body that has none on
    // screen.
    return camera ? BodyOnScreen(camera->Projector(), character.Position()) : std::nullopt;
}

/// Pixels from the top left, as the screen report gives them.
Json Pixels(const Rect& rect) {
    // The engine counts y upwards, so the top edge comes from max.y: on a screen 1080 high, a rect
    // from y 100 to 300 is reported with top 780 and height 200.
    return Json::Array{RoundToInt(rect.min.x), RoundToInt(World::Current().host.screenSize.y - rect.max.y),
                       RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

/// The thumbs' controls on screen: the stick and the buttons that keys stand in for.
std::vector<std::pair<std::string, Rect>> ThumbControls() {
    std::vector<std::pair<std::string, Rect>> controls;
    // Controls that are not showing are dropped here, so they can't be reported as covering a
    // character.
    const auto add = [&](const Ref<Object>& object) {
        if (IsOnScreen(object)) controls.emplace_back(object->Name(), object->Get<Widget>()->ScreenRect());
    };
    for (const Ref<platform::KeyButton>& button : Scenes::FindAll<platform::KeyButton>()) add(button->Self());
    for (const Ref<platform::KeyStick>& stick : Scenes::FindAll<platform::KeyStick>()) add(stick->Self());
    return controls;
}

// The speed is the one set in the player's data for running without the ball, not a measured one,
// and is 0 when there is no such data.
Json Report(const PlayerBase& character) {
    Json report = Json::Object{{"name", character.Name()},
                               {"position", Point(character.Position())},
                               {"outfit", Outfit(character)},
                               {"speed", character.m_PlayerData ? character.m_PlayerData->velocityWithoutBall : 0},
                               {"state", std::string(EnumName(character.mPlayerState))},
                               {"hasBall", character.HasBall()},
                               {"boosting", character.IsBoosting()},
                               {"shield", character.IsShieldActivated()}};
    const std::optional<Rect> box = BoxOnScreen(character);
    // Without a box the report ends here, so "onScreen", "inView" and "under" are missing rather
    // than empty.
    if (!box) return report;
    Json::Array under;
    for (const auto& [name, rect] : ThumbControls()) {
        // Rectangles are compared, not outlines, so a control over an empty corner of the body's
        // box counts too.
        if (!rect.Intersection(*box).Empty()) under.push_back(name);
    }
    const Vec2 screen = World::Current().host.screenSize;
    report.Set("onScreen", Pixels(*box));
    // The whole box must fit: one that ends at x 1930 on a screen 1920 wide is not in view, though
    // "onScreen" still gives its pixels.
    report.Set("inView", box->min.x >= 0 && box->min.y >= 0 && box->max.x <= screen.x && box->max.y <= screen.y);
    report.Set("under", std::move(under));
    return report;
}

/// The ring on the ground that the user runs to next, if one is drawn.
Json NextRing() {
    for (const Ref<Object>& checkpoint : Scenes::FindAllTagged(Constants::IT_PLAYER_CHECKPOINT_TAG)) {
        const Ref<CheckpointTrigger> trigger = checkpoint->Get<CheckpointTrigger>();
        // Checkpoints without a trigger or a drawn ring are passed over, and the first one that
        // has a ring ends the search.
        if (const auto ring = trigger ? trigger->DrawnRing() : std::nullopt) {
            return Json::Object{{"position", Point(ring->centre)}, {"radius", ring->radius}};
        }
    }
    return Json();
}

/// How the drill under way is going.
Json Drill(const GameController& game) {
    const Ref<TutorialController> drill = game.tutorialController;
    // A drill that exists but is disabled is reported like none at all.
    if (!drill || !drill->IsEnabled()) return Json();
    return Json::Object{{"mode", std::string(EnumName(drill->Mode()))},
                        {"steps", drill->CurrentTutorialPlayerStepsCompleted()},
                        {"failures", drill->CurrentTutorialFailureCauses().size()},
                        {"ring", NextRing()}};
}

/// Where the goalkeeper that a powerup brings stands, while there is one.
Json Goalkeeper() {
    // The keeper is found by its object's name, so renaming that object would make it vanish from
    // the report.
    const Ref<Object> keeper = Scenes::FindObject("Goalkeeper");
    return keeper ? Point(keeper->Position()) : Json();
}

/// The user's character first, then the main opponent.
Json Characters(const GameController& game) {
    Json::Array characters;
    std::vector<Ref<PlayerBase>> all = Scenes::FindAll<PlayerBase>();
    // The user ranks 0, the main opponent 1 and the rest 2. Objects are compared through Self(),
    // and the stable sort keeps characters of equal rank in the order in which the scene gave
    // them.
    const auto rank = [&](const Ref<PlayerBase>& each) {
        return each->Self() == game.player->Self() ? 0 : each->Self() == game.ai->Self() ? 1 : 2;
    };
    std::ranges::stable_sort(all, {}, rank);
    for (const Ref<PlayerBase>& character : all) {
        // Disabled characters are left out after sorting, so the first entry is the user's only
        // while that character is enabled.
        if (character->IsEnabled()) characters.push_back(Report(*character));
    }
    return characters;
}

Json OnlineReport(const NetworkGameController& game) {
    Json::Array characters;
    // The local player comes before the remote one, but a missing player is skipped, so a lone
    // entry may be either; its name tells which.
    for (const Ref<NetworkPlayer>& character : {game.getLocalPlayer(), game.getRemotePlayer()}) {
        if (!character) continue;
        characters.push_back(Json::Object{{"name", character->Self()->Name()},
                                          {"position", Point(character->Position())},
                                          {"state", std::string(EnumName(character->State()))}});
    }
    // Until there is a current game, the goals are those of a default StrivixGame.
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
    // The online controller is looked for first, so it decides the report even if a local
    // GameController exists as well.
    if (const auto online = Scenes::Find<NetworkGameController>()) return OnlineReport(*online);
    const Ref<GameController> game = GameController::instance;
    // This short form has no score, clock or characters, so a reader must check for those keys
    // before using them.
    if (!game || !game->IsEnabled()) return Json::Object{{"ball", nullptr}, {"playing", false}, {"over", false}};
    const StrivixGame score = game->currentGame ? *game->currentGame : StrivixGame();
    // The half is told from the level structure in force: 1 while it equals LevelStructureForAI_2,
    // and 2 for any other.
    return Json::Object{{"score", Json::Array{score.playerGoals, score.aiGoals}},
                        {"clock", game->gameTimer->GetTimePos()},
                        {"playing", game->player->hasGameStarted},
                        {"over", game->HasEnded()},
                        {"half", game->currentPlayerLevelStructure == game->LevelStructureForAI_2 ? 1 : 2},
                        {"ball", Point(game->ball->Position())},
                        {"ballSpeed", game->ball->getBallSpeed()},
                        {"goalkeeper", Goalkeeper()},
                        {"drill", Drill(*game)},
                        {"characters", Characters(*game)}};
}

}  // namespace strivix
