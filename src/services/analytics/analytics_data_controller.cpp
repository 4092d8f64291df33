/*
 * Starts the analytics catalogue and holds the helpers that its event methods share. Events pass
 * through LogEvent to the analytics controller, whose TrackEvent looks this controller up in the
 * manager again, so both must be registered there before Initialize runs.
 */
#include "services/analytics/analytics_data_controller.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(AnalyticsDataController);

void AnalyticsDataController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    canLog = true;
    // A save without the flag shows that the game has been played before, so it does not count as
    // a first launch.
    if (Preferences::GetInt(Constants::PlayerPrefs_FirstLaunch) == 0 &&
        !Provider().HasKey(Constants::PLAYER_DATA_SAVE_KEY)) {
        Preferences::SetInt(Constants::PlayerPrefs_FirstLaunch, 1);
        Preferences::SetInt(Constants::PlayerPrefs_PendingSendCMPAnalytics, 1);
        LogEvent(AnalyticsEvent::FirstLaunch);
    }
    LogAppLaunchEvent();
}

void AnalyticsDataController::LogEvent(std::string_view eventName, AnalyticsParameters dict) {
    controllerManager->getAnalyticsController()->TrackEvent(eventName, std::move(dict));
}

// Runs the operation at once, so lambdas may capture the caller's arguments by reference. Only
// what derives from std::exception is caught.
void AnalyticsDataController::Guard(std::string_view label, const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        controllerManager->getAnalyticsController()->LogCustomException({{"Analytics", std::string(label)}},
                                                                        error.what());
    }
}

IPlayfabDataProvider& AnalyticsDataController::Provider() const {
    return *controllerManager->getPlayfabDataProvider();
}

StrivixPlayerData& AnalyticsDataController::Save() const {
    return *Provider().GetPlayerDataFromCache()->gameData;
}

}  // namespace strivix
