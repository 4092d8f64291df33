#pragma once

namespace strivix {

/// The scoreboard of the running match.
struct StrivixGame {
    float gameTime = 0;  ///< Seconds of the period that it was made for.
    int playerGoals = 0;
    int aiGoals = 0;
};

}  // namespace strivix
