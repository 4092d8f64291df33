#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "app/controller_manager.h"
#include "app/i_loading_controller.h"
#include "app/main_application.h"
#include "engine/core/files.h"
#include "support/game_test.h"

namespace strivix {

/// Starts the game for a returning player, with title data of the test's own, and watches the loading chain.
class StartupTest : public GameTest {
protected:
    StartupTest() {
        options.save = Json::Object();
        options.desktop.titleDataOverrides = titleData.Location();
    }

    void Publish(const std::string& key, std::string_view json) {
        std::ofstream(std::filesystem::path(titleData.Location()) / (key + ".json")) << json;
    }

    /// Runs until the hub has been built.
    void Boot() {
        if (!driver) Start();
        ASSERT_TRUE(driver->RunUntil([] { return MainApplication::Hub() != nullptr; }, 1));
        Hub().getLoadingController()->onLoadingSuccess.Add(&listener, [this] { ++successes; });
        Hub().getLoadingController()->onLoadingFail.Add(&listener, [this] { ++failures; });
    }

    /// Runs until the chain ends once more, and returns whether it got to a screen.
    bool RunChain() {
        const int successesBefore = successes;
        const int endsBefore = successes + failures;
        driver->RunUntil([&] { return successes + failures > endsBefore; }, 10);
        return successes > successesBefore;
    }

    void Load() {
        Boot();
        ASSERT_TRUE(RunChain());
    }

    /// As after a failure.
    void Reload() {
        Hub().getSceneController()->LoadScene("Boot");
        ASSERT_TRUE(RunChain());
    }

    static ControllerManager& Manager() { return *MainApplication::GetInstance()->getControllerManager(); }

    TemporaryFolder titleData;
    Tracked listener;
    int successes = 0;
    int failures = 0;
};

}  // namespace strivix
