/*
 * Exercises the developer tools: the screen stepper, the debug switches, the level summaries, the
 * sign-in benches and the connection watcher. Most of them answer through the log, so the shared
 * fixture collects each line written and the tests compare the text, or check that a secret is not
 * in it. The benches that need a backend run on the desktop's services, which are installed before
 * the bench is spawned and can be steered to accept or fail.
 */
#include <gtest/gtest.h>

#include "app/i_internet_connection_provider.h"
#include "app/records/narrative.h"
#include "app/utilities/x_debug.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "legacy/tools/levels_data_exploration.h"
#include "legacy/tools/playfab_test.h"
#include "legacy/tools/registration_test.h"
#include "legacy/tools/ui_test_scenes.h"
#include "main/desktop/desktop.h"
#include "match/data/level_data.h"
#include "platform/desktop/steering.h"
#include "support/world_test.h"

namespace strivix {
namespace {

class DeveloperToolsTest : public WorldTest {
protected:
    // Returns the lines so far and leaves the list empty, so the next call gives only what was
    // written in between.
    std::vector<std::string> TakeLog() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // Declared after `lines`, so it is destroyed first and never writes to a list that is gone.
    ScopedLogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(DeveloperToolsTest, TheStepperShowsAllButItsLastChildInTurn) {
    const Ref<Object> stepper = Spawn(R"({"name": "Stepper", "UITestScenes": {}, "children": [
        {"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C", "active": false},
        {"name": "Controls"}]})");
    RunFrames();
    const Ref<UITestScenes> steps = stepper->Get<UITestScenes>();
    EXPECT_EQ(steps->childCount, 4);
    // Writes one digit for each child, 1 for active. The last digit is Controls, which stays on
    // throughout.
    const auto active = [&] {
        std::string shown;
        for (const Ref<Object>& child : stepper->Children()) shown += child->IsActive() ? "1" : "0";
        return shown;
    };
    // Three clicks show A, B and C in turn, the fourth shows none of them, and the fifth starts
    // again at A. That restart is why tempNo ends at 1.
    const std::vector<std::string> expected{"1001", "0101", "0011", "0001", "1001"};
    for (const std::string& after : expected) {
        steps->OnCLick();
        EXPECT_EQ(active(), after);
    }
    EXPECT_EQ(steps->tempNo, 1);
}

TEST_F(DeveloperToolsTest, DebugToolsTurnOnTheQaLinesAndTheScaffoldGoes) {
    const Ref<Object> scaffold = Spawn(R"({"name": "Scaffold", "DestroyInProduction": {}})");
    Spawn(R"({"name": "Tools", "DebugTools": {}})");
    EXPECT_TRUE(XDebug::CanLog(Mask::QA));
    RunFrames(2);
    // A Ref to a destroyed object reads as false.
    EXPECT_FALSE(scaffold);
}

// Sets only the fields the summaries group by. The scene keeps its default, so the levels made
// here share one.
Shared<Level> MakeLevel(int number, int seconds, LevelMode mode, int playerGoals = 0, int aiGoals = 0) {
    Shared<Level> level = New<Level>();
    level->levelNo = number;
    level->gamePlayRulesData = New<GamePlayRulesData>();
    level->gamePlayRulesData->totalGameTime = seconds;
    level->levelMode = mode;
    level->playerStartGoalCountForAttack = playerGoals;
    level->aiStartGoalCountForAttack = aiGoals;
    return level;
}

TEST_F(DeveloperToolsTest, TheLevelSummariesGroupInFirstSeenOrder) {
    const Ref<LevelsDataExploration> exploration =
        Spawn(R"({"name": "Levels", "LevelsDataExploration": {}})")->Get<LevelsDataExploration>();
    exploration->data = New<LevelData>();
    exploration->data->levels = {
        MakeLevel(1, 90, LevelMode::PlayerDefense, 0), MakeLevel(2, 120, LevelMode::PlayerAttack, 0, 1),
        MakeLevel(3, 90, LevelMode::PlayerDefense, 2), MakeLevel(4, 90, LevelMode::PlayerAttack)};
    // Drops what spawning wrote, so that the six entries below come from Data alone.
    TakeLog();
    exploration->Data();
    const std::vector<std::string> summaries = TakeLog();
    ASSERT_EQ(summaries.size(), 6u);
    // Each row reads value, count in brackets, then level numbers. 90 comes first because level 1
    // has it.
    EXPECT_EQ(summaries[0], "Duration: \n90: (3) 1,3,4\n120: (1) 2\n");
    EXPECT_EQ(summaries[1], "Scenes: \nFarWest: (4) 1,2,3,4\n");
    EXPECT_EQ(summaries[3], "Level Modes: \nPlayerDefense: (2) 1,3\nPlayerAttack: (2) 2,4\n");
    EXPECT_EQ(summaries[4], "Goal Advantage: \n2: (1) 3\n") << "a defence that starts at 0 has no advantage";
    // Level 2 is an attack in which the opponent starts with 1 goal.
    EXPECT_EQ(summaries[5], "Dissadvantage: \n1: (1) 2\n");

    exploration->CheckPlayerInData();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Star Present: \n"}) << "no ids, no star";
    exploration->starIds = {99};
    exploration->starName = "legend.ona";
    // A star is found in two ways. Index 1 is level 2, matched by the id of its main opponent;
    // index 3 is level 4, matched by the legend's name in a narration after a win.
    exploration->data->levels[1]->mainAI.id = 99;
    Narration narration;
    narration.legendName = "legend.ona";
    exploration->data->levels[3]->postGameWinNarratives->narrations.push_back(narration);
    exploration->CheckPlayerInData();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Star Present: \nLevel: (1) 2\nLevel: (1) 4\n"});
}

/// The sign-in bench on the desktop's services.
class RegistrationBenchTest : public DeveloperToolsTest {
protected:
    TemporaryFolder folder;
    ScopedPreferences preferences;
    // The order of these members matters: the folder exists before the desktop uses it, and the
    // desktop is installed before the bench is spawned.
    Desktop& desktop = Desktop::Install({.dataFolder = folder.Location()});
    Ref<RegistrationTest> bench =
        Spawn(R"({"name": "Bench", "RegistrationTest": {"emailId": "nobody@strivix.example"}})")
            ->Get<RegistrationTest>();
};

TEST_F(RegistrationBenchTest, TheProbeTellsOnlyWhatTheBackendAnswered) {
    // Three answers are possible: true, false, or empty when the callback was never called.
    std::optional<bool> exists;
    const auto probe = [&] {
        // Cleared before each probe, or the false from the first would hide the silence of the
        // second.
        exists.reset();
        bench->DoesEmailExist("nobody@strivix.example", {kNoOwner, [&exists](bool found) { exists = found; }});
        RunFrames(3);
    };
    probe();
    EXPECT_EQ(exists, false);
    // Makes this one request fail, so the probe gets no verdict on the address.
    desktop.Steer([](platform::Steering& outside) { outside.failing = {"LoginWithEmail"}; });
    probe();
    EXPECT_EQ(exists, std::nullopt) << "an unreachable backend says nothing of the address";
}

TEST_F(RegistrationBenchTest, ALinkedCustomIdStaysOutOfTheLogAndThePlainPreferences) {
    desktop.Steer([](platform::Steering& outside) { outside.signIn = platform::SignInBehaviour::Accept; });
    RunFrames(2);
    bench->SignInWithGoogle();
    // The account must be signed in before a custom id can be linked to it, so the test waits for
    // its id.
    ASSERT_TRUE(RunUntil([&] { return !bench->playfabId.empty(); }));
    RunFrames(3);
    bench->LinkAccountWithCustomID();
    RunFrames(3);
    const std::string customId = SecurePreferences::GetString("customId");
    ASSERT_EQ(customId.size(), 32u);
    EXPECT_FALSE(Preferences::HasKey("customId"));
    // The sink has listened since the fixture was built, so this covers the lines of the sign-in
    // as well as those of the link.
    for (const std::string& line : lines) EXPECT_FALSE(Contains(line, customId)) << line;
    EXPECT_EQ(RegistrationTest::getToken(""), SecurePreferences::GetString("gToken"));
}

TEST_F(RegistrationBenchTest, TheDeviceBenchDeciphersTheClientIdAndNeverLogsIt) {
    const Ref<PlayfabTesting> testing =
        Spawn(
            R"({"name": "DeviceLogin", "PlayfabTesting": {"encryptorConfig": {"clientId": "c3RyaXZpeC1kZXYtY2xpZW50"}}})")
            ->Get<PlayfabTesting>();
    RunFrames(3);
    EXPECT_EQ(testing->encryptorConfig.ClientID(), "strivix-dev-client");
    // The label must be in the log, which shows that the deciphering ran and was reported; the
    // loop below then checks that the value was not written with it.
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const std::string& line) { return Contains(line, "This is a decrypted value :"); }));
    for (const std::string& line : lines) EXPECT_FALSE(Contains(line, "strivix-dev-client")) << line;
    // Text that is not base 64 gives no value instead of a garbled one.
    EXPECT_EQ(ZRK_EncryptorConfig{.clientId = "not base 64!"}.ClientID(), std::nullopt);
}

/// Its watcher asks the device.
class ConnectionWatcherTest : public DeveloperToolsTest {
protected:
    TemporaryFolder folder;
    ScopedPreferences preferences;
    // Installed here because the watcher relies on the device's services.
    Desktop& desktop = Desktop::Install({.dataFolder = folder.Location()});
};

TEST_F(ConnectionWatcherTest, ABackendBenchTakesTheConnectionWatcherOfAChildAndNoDeeperOne) {
    const Ref<Object> bench = Spawn(R"({"name": "Bench", "children": [
        {"name": "Group", "children": [{"name": "Deep", "InternetConnectionProvider": {}}]}]})");
    // The search through the children does reach the watcher two levels down, so the new one below
    // is made although this one exists.
    const Ref<IInternetConnectionProvider> deep = bench->GetInChildren<IInternetConnectionProvider>();
    ASSERT_TRUE(deep);
    const Ref<IInternetConnectionProvider> own = FindOrAddConnectionProvider(bench);
    EXPECT_FALSE(own == deep);
    EXPECT_TRUE(bench->FindChild("Internet Connection Provider"));
    // The first call added a child with a watcher, and the second call finds it there, so repeated
    // calls do not pile up watchers.
    EXPECT_TRUE(FindOrAddConnectionProvider(bench) == own) << "a child's is taken";
}

}  // namespace
}  // namespace strivix
