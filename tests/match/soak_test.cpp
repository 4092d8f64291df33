/*
 * Plays whole matches from kick-off to result and watches them for faults, a ball that leaves the
 * arena and anything that stands still too long. Arrange prepares the level, PlayOut starts a
 * match on it, and Inspect samples the game every quarter of a second until there is a result or a
 * failure. The seeded runs vary strength, team size and rules, while the remaining tests compare
 * scores to see that the computer's strength means something.
 */
#include <cstdio>
#include <map>

#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/hazards/mini_event_controller.h"
#include "match/match_test.h"
#include "players/ai/ally_behaviour.h"

namespace strivix {
namespace {

// Ten shards of 20 matches make 200 in all.
constexpr int kShards = 10;
constexpr int kMatchesPerShard = 20;
constexpr int kShortMatch = 45;  ///< Seconds.

// The longest, in seconds, for which each may last.
constexpr float kOutOfPlay = 15, kFrozen = 10, kMatch = 600;
// A little larger than the pitch: 2.5 beyond each end at -7 and 15, and 0.8 beyond the sides at
// 6.6 either way.
constexpr Bounds kArena{{-9.5f, 0.3f, -7.4f}, {17.5f, 12, 7.4f}};

/// Tells for how long something has stayed where it is.
struct Stillness {
    Vec3 place{};
    // Evaluated each time a Stillness is made, so assigning a fresh one also restarts the clock.
    float since = Time::Now();

    float SecondsAt(Vec3 position, bool counts) {
        // Distance is taken from the remembered place and not from the last sample, so slow drift
        // counts as movement: two steps of 0.2 the same way add up to 0.4 and restart the clock.
        // Time that does not count restarts it too, and the result is then 0.
        if (!counts || glm::distance(position, place) > 0.3f) *this = {position};
        return Time::Now() - since;
    }
};

class WholeMatches : public MatchTest {
protected:
    void Arrange(int aiLevel, LevelType type, int seconds) {
        Level& level = TheLevel();
        level.levelType = type;
        level.mainAI.aiData = Content::Data<AIData>("ai/level_" + std::to_string(aiLevel));
        // Copies the main opponent after his tuning is set, so the teammates get the same
        // strength. Both are filled in for one against one as well, where the level's type
        // decides.
        level.aiTeamData.assign(2, level.mainAI);
        level.gamePlayRulesData = New<GamePlayRulesData>(seconds);
        level.keepAutoCaptureBallFromOpponent = level.playerTeamAssistedShootEnabled = true;
    }

    /// Plays until there is a result, and returns the score.
    std::pair<int, int> PlayOut() {
        // Waits for the previous match to stop counting as in play; otherwise AwaitKickOff could
        // return at once on the old one.
        Drive("play-level " + std::to_string(kLevel) + "\nuntil-true match /playing == false");
        AwaitKickOff();
        stillness.clear();
        sawHazard = sawComputerPass = false;
        const float kickOff = lastInPlay = Time::Now();
        while (!Game().HasEnded() && !HasFailure()) {
            driver->RunFor(0.25);
            Inspect();
            EXPECT_LT(Time::Now() - kickOff, kMatch);
            EXPECT_EQ(TakeFaults(), 0);
        }
        if (HasFailure()) ADD_FAILURE() << driver->Execute("match").Dump();
        // Adds 1 at most for each match, however often the hazard was seen.
        matchesWithHazard += sawHazard;
        matchesWithComputerPass += sawComputerPass;
        return Score();
    }

    int matchesWithHazard = 0;
    int matchesWithComputerPass = 0;

private:
    void Inspect() {
        const BallControllerV2& ball = *Game().ball;
        // Once seen, it stays seen for the match. A pass that begins and ends between two samples
        // goes unnoticed.
        sawHazard = sawHazard || static_cast<bool>(Game().miniEventController->Hazard());
        sawComputerPass = sawComputerPass || Game().ai->IsPassing();
        const bool playing = Game().player->hasGameStarted;
        EXPECT_TRUE(kArena.Contains(ball.Position()));
        if (playing) lastInPlay = Time::Now();
        EXPECT_LT(Time::Now() - lastInPlay, kOutOfPlay);
        EXPECT_LT(stillness["Ball"].SecondsAt(ball.Position(), playing), kOutOfPlay);
        for (const Ref<AIBehaviourV3>& character : Scenes::FindAll<AIBehaviourV3>()) {
            if (!character->IsEnabled()) continue;
            // A character's clock runs only while the ball is loose; with the ball held by
            // someone, standing still is allowed.
            const bool shouldMove = playing && !ball.IsAcquired();
            EXPECT_LT(stillness[character->Name()].SecondsAt(character->Position(), shouldMove), kFrozen)
                << character->Name();
        }
    }

    std::map<std::string, Stillness> stillness;
    float lastInPlay = 0;
    bool sawHazard = false, sawComputerPass = false;
};

class Soak : public WholeMatches, public testing::WithParamInterface<int> {};

TEST_P(Soak, EveryMatchKeepsMovingAndEnds) {
    // Set before StartGame so that the game begins with it. The shards use seeds 100 to 109.
    options.seed = 100 + GetParam();
    StartGame();
    Drive("autoplay on");
    for (int i = 0; i < kMatchesPerShard && !HasFailure(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i));
        // Spreads the strengths over 1 to 50: shard 3, match 4 gives 1 + (15 + 52) % 50 = 18. The
        // changes below must follow Arrange, which sets some of the same fields.
        Arrange(1 + (GetParam() * 5 + i * 13) % 50, i % 2 ? LevelType::THREE_VS_THREE : LevelType::ONE_VS_ONE,
                kShortMatch);
        TheLevel().shouldUsePowerupsInLevel = i % 3 != 0;
        TheLevel().keepAutoCaptureBallFromOpponent = i % 5 != 0;
        TheLevel().probabilityBallTackleAllowed = i % 7 == 0;
        TheLevel().AI_Object = i % 4 == 0 ? "characters/computer/defender" : "characters/computer/opponent";
        PlayOut();
    }
    // 20 * 3 / 4 is 15, so at least 16 of the 20 matches need a hazard; the passing check needs 10
    // - 3 = 7.
    EXPECT_GT(matchesWithHazard, kMatchesPerShard * 3 / 4);
    // Half of them are three against three, where the computer passes in nearly every one.
    EXPECT_GE(matchesWithComputerPass, kMatchesPerShard / 2 - 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0, kShards));

// Autoplay is never turned on here, which leaves the user idle. The computer must score in each of
// the two matches of either type, not just on average.
TEST_F(WholeMatches, AMiddlingOpponentScoresAgainstAnIdleUser) {
    StartGame();
    for (const LevelType type : {LevelType::ONE_VS_ONE, LevelType::THREE_VS_THREE}) {
        Arrange(25, type, 45);
        for (int i = 0; i < 2; ++i) EXPECT_GT(PlayOut().second, 0);
    }
}

TEST_F(WholeMatches, AStrongOpponentWinsMoreOftenThanAWeakOne) {
    StartGame();
    Drive("autoplay on");
    constexpr int kMatchesPerLevel = 10;
    struct Record {
        int wins = 0, goalDifference = 0;
    };
    const auto recordOf = [this](int aiLevel) {
        Record record;
        for (int i = 0; i < kMatchesPerLevel; ++i) {
            Arrange(aiLevel, i % 2 ? LevelType::THREE_VS_THREE : LevelType::ONE_VS_ONE, 45);
            const auto [user, computer] = PlayOut();
            // A draw is no win, but it still enters the goal difference, as 0.
            record.wins += computer > user;
            record.goalDifference += computer - user;
        }
        return record;
    };
    // Over 40 matches each, level 1 lost every one by 4.6 goals on average, and level 50 won two in three. A single
    // blow-out swings a handful of matches, so there are ten of each, and the strong one must do two goals a match
    // better.
    const Record weak = recordOf(1), strong = recordOf(50);
    EXPECT_GT(strong.wins, weak.wins);
    // Two goals over ten matches make 20: if the weak side ends at -46, the strong one must finish
    // above -26.
    EXPECT_GT(strong.goalDifference, weak.goalDifference + 2 * kMatchesPerLevel);
}

// Not run by default: plays many matches per level against `autoplay` and prints how each level fares.
// --gtest_also_run_disabled_tests --gtest_filter='*StrengthByLevel*'
TEST_F(WholeMatches, DISABLED_StrengthByLevel) {
    options.seed = 7;
    StartGame();
    Drive("autoplay on");
    for (const int aiLevel : {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
        for (const LevelType type : {LevelType::ONE_VS_ONE, LevelType::THREE_VS_THREE}) {
            int wins = 0, scored = 0, conceded = 0;
            constexpr int kMatches = 20;
            for (int i = 0; i < kMatches; ++i) {
                Arrange(aiLevel, type, 45);
                const auto [user, computer] = PlayOut();
                wins += computer > user;
                scored += computer;
                conceded += user;
            }
            // The float divisor keeps the fraction: 30 goals in 20 matches print as 1.50, where
            // whole numbers would give 1.
            std::printf("level %2d %s: won %2d of %d, scored %.2f and let in %.2f a match\n", aiLevel,
                        type == LevelType::ONE_VS_ONE ? "1v1" : "3v3", wins, kMatches, scored / float(kMatches),
                        conceded / float(kMatches));
            // Pushes out each line at once, so the results can be followed while the long run goes
            // on.
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace strivix
