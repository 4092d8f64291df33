#include "players/ai/decision_controller.h"

#include <gtest/gtest.h>

namespace strivix {
namespace {

TEST(DecisionController, SharesTheHundredDrawsByLevel) {
    const struct {
        int level;
        std::vector<int> draws;  ///< Won by each option.
    } cases[] = {
        {1, {34, 66}},  {10, {40, 60}}, {27, {51, 49}},            // A draw of exactly 50 goes to the first,
        {52, {67, 33}}, {30, {100}},    {1, {9, 13, 19, 26, 33}},  // and so do 20 and 40.
    };
    for (const auto& [level, expected] : cases) {
        std::vector<int> draws(expected.size());
        for (int draw = 0; draw < 100; ++draw) ++draws.at(DecisionController::Choose(level, draws.size(), 52, draw));
        EXPECT_EQ(draws, expected) << "at level " << level;
    }
}

}  // namespace
}  // namespace strivix
