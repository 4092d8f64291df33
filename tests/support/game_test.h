#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "app/common.h"
#include "main/driver/driver.h"

namespace strivix {

class IControllerManager;

/// The whole game with its embedded service, on a fresh data folder. Each test gets a process of its own, since the
/// game has statics. A fault that the test has not taken fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts a new player's game with `options`. No frame has run yet.
    void Start();
    /// Starts as a returning player, with `save` laid over the usual save document, and runs to the main menu.
    void StartAtMenu(std::string_view save = "{}");
    /// Runs driver commands, one a line. The first that fails ends the test.
    void Drive(std::string_view script);

    Desktop& Outside() { return driver->Game().GetDesktop(); }
    static IControllerManager& Hub();
    /// The number of faults since the last call.
    int TakeFaults();

    TemporaryFolder dataFolder;
    DriverOptions options;
    std::optional<Driver> driver;

private:
    int faultsSeen_ = 0;
};

}  // namespace strivix
