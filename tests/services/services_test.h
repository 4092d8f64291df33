#pragma once

#include <fstream>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player.h"
#include "engine/core/files.h"
#include "platform/desktop/steering.h"
#include "platform/permissions.h"
#include "server/game_service.h"
#include "services/analytics/analytics_controller.h"
#include "services/data/playfab_data_provider.h"
#include "support/game_test.h"

namespace strivix {

class ServicesTest : public GameTest {
protected:
    static constexpr char kSyncErrorKey[] = "error.synchronizing.data";

    /// As a returning player; no frame has run yet.
    void StartReturning(std::string_view save = "{}") {
        options.save = Json::Parse(save).value();
        Start();
    }

    /// The loading screen closes on success and on failure alike.
    void RunThroughLoading() { Drive("until MenuUI/Loading\nuntil-gone MenuUI/Loading\nwait 1"); }

    void StartLoaded(std::string_view save = "{}") {
        StartReturning(save);
        RunThroughLoading();
    }

    /// A returning player, located inside the location reward's circle and owed the pre-registration reward: both
    /// are offered, one after the other, once the loading is over.
    void StartWhereTheOneTimeRewardsAreDue() {
        OverrideTitleData("game_data",
                          R"({"locationData": {"latitude": 41, "longitude": 2, "radius": 200, "rewardIds": [104],
            "startDateTime": "2026-01-01 00:00:00", "endDateTime": "2027-01-01 00:00:00"}})");
        StartReturning();
        Outside().Steer([](platform::Steering& outside) {
            outside.grantedPermissions.emplace_back(platform::kFineLocationPermission);
            outside.locationEnabled = outside.preRegistrationReward = true;
            outside.position = {.latitude = 41.001f, .longitude = 2};
            outside.secondsToLocate = 3;
        });
        RunThroughLoading();
    }

    /// Call it before the start.
    void OverrideTitleData(const std::string& key, std::string_view json) {
        options.desktop.titleDataOverrides = titleData.Location();
        std::ofstream(titleData.Location() / (key + ".json")) << json;
    }

    static PlayfabDataProvider& Provider() { return *Hub().getPlayfabDataProvider().As<PlayfabDataProvider>(); }
    static StrivixPlayerData& Save() { return *Provider().GetPlayerDataFromCache()->gameData; }
    static AnalyticsController& Sender() { return *Hub().getAnalyticsController().As<AnalyticsController>(); }

    /// Of the newest event in the queue; nothing if it lacks the parameter or its value.
    static std::optional<std::string> LastParameter(std::string_view name) {
        for (const auto& parameter : Sender().PendingEvents().back().eventParams) {
            if (parameter.name == name) return parameter.value;
        }
        return std::nullopt;
    }

    void ExpectText(std::string_view key) { Drive("until \"" + Translate(key) + "\" 5"); }

    TemporaryFolder titleData;
};

}  // namespace strivix
