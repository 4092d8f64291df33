/*
 * Starts the game for a test and feeds it driver commands, and gives each test its own process
 * when the program is run directly. The fixture owns the driver and counts faults; a listener
 * registered before main handles the processes.
 */
#include "support/game_test.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "app/main_application.h"
#include "engine/core/text.h"

namespace strivix {
namespace {

// Runs this same program again with a filter for one test. A failed test and a crash both leave a
// status other than zero.
bool PassesAlone(const testing::TestInfo& test) {
    std::string program = "/proc/self/exe";
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// Does what CTest does for those who run the test program directly: one process for each test.
class OneProcessEach final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // A child has one test to run, so it returns here and runs it; otherwise it would spawn
        // itself without end.
        if (all.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            for (int t = 0; t < all.GetTestSuite(s)->total_test_count(); ++t) {
                const testing::TestInfo& test = *all.GetTestSuite(s)->GetTestInfo(t);
                if (test.should_run() && !PassesAlone(test)) ++failed;
            }
        }
        fmt::print("{} passed, {} failed\n", all.test_to_run_count() - failed, failed);
        // Leaves before googletest runs the tests again in this process.
        std::exit(failed == 0 ? 0 : 1);
    }
};

[[maybe_unused]] const bool kInstalled =
    (testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach), true);

}  // namespace

GameTest::GameTest() {
    options.desktop.dataFolder = dataFolder.Location();
}

GameTest::~GameTest() {
    // The game is shut down first, so that faults raised while it closes are counted too.
    driver.reset();
    EXPECT_EQ(TakeFaults(), 0) << "callbacks were abandoned";
}

void GameTest::Start() {
    driver.emplace(options);
}

void GameTest::StartAtMenu(std::string_view save) {
    options.save = Json::Parse(save).value();
    Start();
    Drive("until Dashboard\nwait 1");
}

void GameTest::Drive(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        if (IsBlank(line)) continue;
        const Json answer = driver->Execute(Trim(line));
        // Googletest reports the exception as a failure, and the remaining lines are not run.
        if (!answer["ok"].AsBool()) throw CommandFailure(Trim(line) + ": " + answer["error"].AsString());
    }
}

IControllerManager& GameTest::Hub() {
    if (MainApplication::Hub() == nullptr) throw std::logic_error("The game has not started");
    return *MainApplication::Hub();
}

int GameTest::TakeFaults() {
    // With 5 faults counted and 3 seen, this returns 2, and 0 on the next call.
    return FaultCount() - std::exchange(faultsSeen_, FaultCount());
}

}  // namespace strivix
