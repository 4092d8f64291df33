/*
 * Reports the current player's record as JSON, or an empty Json while there is no hub or player.
 */
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "main/driver/game_reports.h"

namespace strivix {

Json SaveReport() {
    const IControllerManager* hub = MainApplication::Hub();
    const Shared<StrivixPlayer> player = hub != nullptr ? hub->getCurrentPlayer() : nullptr;
    return Json::Object{{"player", player ? ToJson(player) : Json()}};
}

}  // namespace strivix
