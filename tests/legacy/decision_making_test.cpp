/*
 * Checks how DecisionMaking turns a level and a number of options into weights, and how a draw is
 * matched to an option. The component reports through the log, so Start and Draw capture the lines
 * while they run and return them. Start must come first, because Draw uses the component it made.
 */
#include "legacy/ai/decision_making.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/world_test.h"

namespace strivix {
namespace {

class DecisionMakingTest : public WorldTest {
protected:
    /// Starts one, and returns what it wrote.
    std::vector<std::string> Start(int level, int options, int maxLevel = 10) {
        std::vector<std::string> lines;
        const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        made = Spawn(fmt::format(R"({{"DecisionMaking": {{"currentLevel": {}, "NoElements": {}, "MaxLevel": {}}}}})",
                                 level, options, maxLevel))
                   ->Get<DecisionMaking>();
        RunFrames();
        return lines;
    }

    std::vector<std::string> Draw(int draw) {
        std::vector<std::string> lines;
        const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        made->probablity(draw);
        return lines;
    }

    Ref<DecisionMaking> made;
};

TEST_F(DecisionMakingTest, TheWeightsShiftTowardTheFirstOptionAsTheLevelRises) {
    const std::vector<std::string> lines = Start(1, 4);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "x 10");
    EXPECT_EQ(lines[3], "3") << "the shift per level";
    EXPECT_EQ(lines[4], "CLF 10");
    EXPECT_EQ(made->TempArray, (std::vector<float>{10, 20, 30, 40}));
    // Running totals of the weights: 10, 10 + 20 = 30, 30 + 30 = 60, 60 + 40 = 100.
    EXPECT_EQ(made->ProbablityArray, (std::vector<float>{10, 30, 60, 100}));
    EXPECT_EQ(lines[11], "1 ProbablityArray 30");

    // Five levels up at 3 each, the first weight rises from 10 to 25 and the last falls from 40 to
    // 25.
    Start(6, 4);
    EXPECT_EQ(made->TempArray, (std::vector<float>{25, 25, 25, 25}));
}

TEST_F(DecisionMakingTest, ADrawNamesTheOptionItFallsIn) {
    Start(1, 4);
    const struct {
        int draw;
        std::vector<std::string> lines;
    } cases[] = {
        {5, {"1st 10", "1st 10", "1st 10"}},  // Once for each later option.
        {45, {" others30"}},
        {0, {}},
        {30, {}},  // On a boundary.
        {99, {" others40"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.lines) << c.draw;
}

TEST_F(DecisionMakingTest, ThreeOptionsLeaveTheTopDrawsUnnamed) {
    Start(1, 3);
    // The weights are 16, 32 and 48, which add up to 96, so a draw of 97 lies past the last total.
    EXPECT_EQ(made->Variable, 16);
    EXPECT_EQ(made->ProbablityArray.back(), 96);
    EXPECT_TRUE(Draw(97).empty());
}

TEST_F(DecisionMakingTest, TooFewOptionsOrLevelsOnlyWarn) {
    // The single line is the warning; no weights are built.
    EXPECT_EQ(Start(1, 1).size(), 1u);
    EXPECT_TRUE(made->TempArray.empty());
    EXPECT_EQ(Start(1, 4, 0).size(), 1u);
}

}  // namespace
}  // namespace strivix
