/*
 * Runs the checks of GameTests by name in a scripted match and judges them by the lines they write
 * to the log. A sink collects log lines for the whole life of the fixture, the helpers search that
 * list, and Drive moves the match on. A check has to be added before the kick-off to see it, which
 * is why KickOffWith puts it between the level's start and the wait.
 */
#include "legacy/tools/game_tests.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "match/match_test.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/game_play_events.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

/// A developer's match, with the log's lines at hand.
class GameTestsTest : public MatchTest {
protected:
    // Has to be set before StartGame runs, so it is done at construction rather than in a test.
    GameTestsTest() { options.developer = true; }

    /// Lines containing `text` since the last call.
    int Lines(std::string_view text) {
        const auto count =
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
        // Drops every collected line, not just the matching ones. A second question about the same
        // stretch of play would therefore count 0, so ask for the rarest text first or use
        // UntilLine, which leaves the list alone.
        lines.clear();
        return static_cast<int>(count);
    }

    /// Starts the match with the check waiting for its kick-off.
    Ref<GameTests> KickOffWith(std::string check) {
        StartGame();
        Drive("play-level " + std::to_string(kLevel));
        const Ref<GameTests> tests = GameTests::AddToMatch(std::move(check));
        AwaitKickOff();
        return tests;
    }

    /// Plays on until a line contains `text`.
    bool UntilLine(std::string_view text, int seconds) {
        // Each turn plays half a second, so 30 seconds are 60 turns. Lines that are already in the
        // list count too and end the wait at once.
        for (int waited = 0; waited < seconds * 2; ++waited) {
            if (std::ranges::any_of(lines,
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; }))
                return true;
            Drive("wait 0.5");
        }
        return false;
    }

    std::vector<std::string> lines;
    // Declared after the list it fills: members are destroyed in reverse order, so the sink is
    // gone before the strings are.
    ScopedLogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(GameTestsTest, TheUndergroundCheckStartsOneNewRunForEachTeleportThatItStarted) {
    ASSERT_TRUE(KickOffWith("checkForPlayerUnderGround"));
    EXPECT_EQ(Lines("Game Started"), 1);
    Drive("pin on\nplace rival 8 3\nplace user -2 0\nplace ball -1.5 0\nwait 1");
    ASSERT_TRUE(Game().player->HasBall());
    EXPECT_EQ(Lines("Player Captured Ball"), 1);
    Drive("wait 0.5");
    // However often the character's teleport ends, only the handler of that run starts another.
    for (int end = 0; end < 3; ++end) Game().player->onTeleportDeactivated.Raise();
    GamePlayEvents::startGame.Raise();
    Drive("wait 0.2");
    // The count starts after the capture was counted, since that call emptied the list; the first
    // kick-off's line is not part of it.
    EXPECT_EQ(Lines("Game Started"), 1) << "one new run, not one per teleport end";
}

TEST_F(GameTestsTest, TheDashDirectionCheckJudgesEachDashOnceTheOpponentHasTheBall) {
    const Ref<GameTests> tests = KickOffWith("checkForPlayerWrongPowerDashDirection");
    ASSERT_TRUE(tests);
    EXPECT_EQ(Lines("Game Started"), 1);
    ASSERT_TRUE(UntilLine("AI Captured Ball", 30));
    ASSERT_TRUE(UntilLine("Player performing Dash", 2));
    ASSERT_TRUE(UntilLine(" direction reported!", 3));
}

TEST_F(GameTestsTest, ACheckStartedAfterKickOffWaitsForTheNextAndTheSummaryCountsNothingByDefault) {
    StartGame();
    Play();
    const Ref<GameTests> tests = GameTests::AddToMatch("checkForProcessMovementIssue");
    Drive("wait 1");
    EXPECT_EQ(Lines("Game Started"), 0) << "its latch was not subscribed at the kick-off";
    // Switching the component off is what writes the summary line that is looked for next.
    tests->SetEnabled(false);
    EXPECT_EQ(Lines("Success Cases: 0, Failed Cases 0"), 1);
    EXPECT_FALSE(GameTests::IsCheck("checkForEverything"));
    EXPECT_FALSE(tests->RunCheck("checkForEverything"));
}

}  // namespace
}  // namespace strivix
