/*
 * Turns level data, remote configuration and the player's stored settings into the state of a
 * match. PrepareEnvironment works on the pitch and the ball, SetGameRules on the match length, and
 * UpdateGameSettings on the controls. The last has an overload that needs only the controller hub
 * and the buttons, so it can run without a game controller.
 */
#include "match/setup/match_settings.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/records/settings_data.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "liveops/remote/test_ab.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/input/variable_joystick.h"
#include "pvp/pvp_backend.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// Passed as the fallback for the cached match time.
constexpr int kDefaultBotMatchSeconds = 180;
constexpr float kSecondsBeforeMirroring = 1;

Shared<GamePlayRulesData> BotRules() {
    const int seconds = PVPBackend::GetCachedPlayerStat(Constants::PVP_MATCH_TIME, kDefaultBotMatchSeconds);
    return New<GamePlayRulesData>(seconds, "PvP Bot Mode Rules");
}

/// Empty unless remote configuration has a usable time for the level.
Shared<GamePlayRulesData> ApplyTimeTestAB(const Level& level) {
    const auto event = GameController::_eventdata;
    // An event with data key "cup" and level id 3 looks up "levelTime_cup_3"; without an event,
    // level 12 looks up "levelTime_12".
    const std::string key = event ? Format("levelTime_{0}_{1}", event->eventDataKey, event->eventLevelId)
                                  : Format("levelTime_{0}", level.levelNo);
    // A missing key becomes -1, so it takes the same way out as a configured zero or negative
    // time.
    const int seconds = TestAB::HasKey(key) ? TestAB::GetInt(key, -1) : -1;
    if (seconds < 1) return nullptr;
    XDebug::Log(Format(" + Apply AB-Test Gameplay rules for <color=white>{2}</color> with time <b>{0} -> {1}</b>",
                       level.gamePlayRulesData->totalGameTime, seconds, key),
                Mask::Game);
    // A new object carries the time, which leaves the level's own rules untouched.
    return New<GamePlayRulesData>(seconds, "AB Test Rules");
}

void SwingNoMore(BallControllerV2& ball) {
    // The data is copied before the change, so other holders of the original keep their dribble
    // distance.
    ball.ballData = New<BallData>(*ball.ballData);
    ball.ballData->dribbleDistance = 0;
}

}  // namespace

void PrepareEnvironment(GameController& game) {
    game.ground->Get<Collider>()->SetSurface(game.currentLevel->groundPhyData.ToSurface());
    game.ball->ApplyMaterial(game.currentLevel->ballPhyData);
    if (game.isPVPGame()) SwingNoMore(*game.ball);
    game.LevelStructureForAI_1->InitializeBounds();
    game.LevelStructureForAI_2->InitializeBounds();
}

void SetGameRules(GameController& game) {
    // An online match goes on to choose its rules even while a tutorial is pending. A pending
    // tutorial otherwise leaves newRules and the interface as they were.
    if (!game.isPVPGame() && TutorialManager::IsPending()) {
        XDebug::Log("Tutorial Mode. Skip TestAB override...", Mask::TestAB);
        return;
    }
    // Dereferenced for the log in online matches too, so the level must have rules of its own even
    // when others replace them.
    const GamePlayRulesData& rules = *game.currentLevel->gamePlayRulesData;
    XDebug::Log(Format("Gameplay Rules data name <color=white>{1}</color> with time <color=white>{0}</color>",
                       rules.totalGameTime, rules.name),
                Mask::Game);
    // Null when no remote time applies. It is assigned before GetGamePlayRules is asked for the
    // rules to show.
    game.newRules = game.isPVPGame() ? BotRules() : ApplyTimeTestAB(*game.currentLevel);
    game.gamePlayUIController->SetGameplayRulesData(game.GetGamePlayRules());
    // Set for online matches outside events; nothing here sets it back to false.
    if (game.isPVPGame() && !GameController::_eventdata) game.gamePlayUIController->isPvpGame = true;
}

void UpdateGameSettings(GameController& game) {
    UpdateGameSettings(*game.controllerManager, game.GamePlayUIControl());
}

void UpdateGameSettings(IControllerManager& hub, Ref<GamePlayUIButtons> buttons) {
    // An empty string is only kept out of the log; Parse receives it all the same.
    const std::string stored = hub.getPlayfabDataProvider()->GetString(SettingsData::kKey);
    if (!stored.empty()) XDebug::Log("Loaded settings Data: " + stored, Mask::Game);
    const SettingsData settings = SettingsData::Parse(stored);
    buttons->getVariableJoystick()->SetMode(settings.joystick);
    if (!settings.mirrorControls) return;
    // The joystick mode applies at once, while mirroring waits a second. Without the setting no
    // call is scheduled.
    GeneralUtilities::setDelay(kSecondsBeforeMirroring, {buttons, [buttons] { buttons->InvertControls(false); }});
}

}  // namespace strivix
