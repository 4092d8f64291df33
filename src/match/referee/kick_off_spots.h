#pragma once

#include "app/common.h"

namespace strivix {

class GameController;

/// Puts characters, ball and camera where play restarts. The side that conceded last starts further forward.
class KickOffSpots {
public:
    KickOffSpots(GameController& game, bool didAImakeLastGoal) : game(game), didAImakeLastGoal(didAImakeLastGoal) {}

    void ResetTransforms() const;

private:
    // Metres along x; 0 before the first goal.
    float getPlayerOffset() const;
    float getAIOffset() const;
    float getBallOffset() const;
    float Towards(Ref<Object> goal, float distance) const;

    void ResetDrill() const;

    GameController& game;
    bool didAImakeLastGoal;
};

}  // namespace strivix
