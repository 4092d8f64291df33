/*
 * Resolves the pending match request, held in static fields of GameController, to one level and
 * begins loading its scene. The hub is found first, since the level lists, the event data and the
 * save are reached through it. A request that yields no level returns false before a ticket is
 * charged or the start is reported.
 */
#include "match/setup/level_loader.h"

#include "app/main_application.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/scenes.h"
#include "match/game_controller.h"
#include "match/referee/match_analytics.h"
#include "match/tutorial/tutorial_manager.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

bool LevelLoader::LoadLevelScene() {
    if (!FindHub()) return false;
    if (TutorialManager::IsPending() && !game.tutorialController) {
        XDebug::LogError("The tutorial is pending: its drill is played in its own scene", Mask::Game);
        return false;
    }
    // A pending tutorial overrides whatever was requested. The event is cleared before it is read
    // below, so a drill can neither pick an event level nor cost a ticket.
    if (TutorialManager::IsPending()) {
        GameController::loadedlevel = TutorialManager::instance->CurrentTutorial();
        GameController::_eventdata = nullptr;
    }

    const auto event = GameController::_eventdata;
    game.levelData = ChooseLevelList();
    const int levelNo = event ? event->eventLevelId : GameController::loadedlevel;
    const Shared<Level> level = game.levelData ? game.levelData->Find(levelNo) : nullptr;
    if (!level) {
        XDebug::FatalError("Level not found", Mask::Game);
        return false;
    }

    // The match gets its own copy, because LineUp may replace the opponent's data in it for a PvP
    // bot. Writing to the list's level would carry that data into later matches.
    game.currentLevel = New<Level>(*level);
    game.keepAutoCaptureBallFromOpponent = level->keepAutoCaptureBallFromOpponent;
    if (event) ChargeEventTicket();
    if (level->levelMode != LevelMode::Tutorial) {
        // The end of an earlier match that is still unsent goes out before the start of this one,
        // which keeps the two in order.
        MatchAnalytics(game).SendIfPendingMatchEndAnalytics();
        MatchAnalytics(game).SendMatchStartAnalytics();
    }
    XDebug::Log(Format("Current level loaded = {0}", levelNo), Mask::Game);
    Scenes::Load(std::string(EnumName(level->sceneName)), LoadMode::Additive);
    game.AnnounceBalance();
    return true;
}

bool LevelLoader::FindHub() {
    game.controllerManager = MainApplication::Hub();
    if (!game.controllerManager) {
        XDebug::LogError("Controller Manager not found.. It seems that the scene is launched directly.", Mask::Game);
        AlertView::ActivateOverlay();
    }
    // The hub is tested again because the branch above only logs and covers the screen. A missing
    // hub thus also ends in false.
    if (game.controllerManager && game.controllerManager->getAddressableController()) return true;
    XDebug::LogError("Addressable Controller not found", Mask::Game);
    return false;
}

Shared<LevelData> LevelLoader::ChooseLevelList() const {
    // The order decides: a tutorial comes before an event, an event before PvP, and the ordinary
    // list is last. A null list is not handled here; LoadLevelScene treats it as a level not
    // found.
    if (TutorialManager::IsPending()) {
        return game.tutorialData ? game.tutorialData : TutorialManager::instance->TutorialsData();
    }
    if (GameController::_eventdata) return EventLevelList();

    const Ref<AddressableController> assets = game.controllerManager->getAddressableController();
    if (!game.isPVPGame()) return assets->getLevelData();
    const Shared<LevelData> list = assets->getPvpLevelData();
    if (list) XDebug::Log("PVP Level Loaded", Mask::Resources);
    return list;
}

Shared<LevelData> LevelLoader::EventLevelList() const {
    const GameController::GameEventData& request = *GameController::_eventdata;
    const auto event = game.controllerManager->getPlayfabDataProvider()->getSpecialEvents(request.eventDataKey);
    // The difficulty is an index into the event's own list. With three entries 0 to 2 are
    // accepted, while -1 and 3 give no list and so no level.
    if (!event || request.difficulty < 0 || request.difficulty >= std::ssize(event->difficulty)) return nullptr;
    const std::string key = GameController::WithSelectedTeam(event->difficulty[request.difficulty].levelID);
    return game.controllerManager->getAddressableController()->getLevelEventData(key);
}

/// In the cached save only: it is stored with the next save.
void LevelLoader::ChargeEventTicket() const {
    const GameController::GameEventData& request = *GameController::_eventdata;
    const auto save = game.controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
    // Progress is kept under the key with the selected team, whereas EventLevelList looks the
    // event up by the plain key.
    const auto progress = save->GetSpecialEventsPlayerDifficultyDetails(
        GameController::WithSelectedTeam(request.eventDataKey), request.difficulty);
    // The time is stamped only when the count is still zero. A first ticket sets it and makes the
    // count 1; a second makes it 2 and leaves the time alone.
    if (progress->ticketConsumed == 0) {
        progress->lastConsumedTime = GeneralUtilities::GetDateTimeString(ServerTime::GetCurrentTimeUTC());
    }
    ++progress->ticketConsumed;
}

}  // namespace strivix
