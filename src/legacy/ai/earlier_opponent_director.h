#pragma once

#include "app/common.h"

namespace strivix {

class AIBehaviour;
class BallControllerV2;
class CustomPathFinding;

/// Plays the earlier opponent round the arena: it kicks off, lets the opponent fetch the ball and dribble it to the
/// place tagged "End", shoot there, walk back over the node graph to the place tagged "Start", and kick off again.
/// It kicks the ball that the opponent lets go in a shot, and shows the opponent's path. The opponent's log lines are
/// on while it runs.
class EarlierOpponentDirector final : public Component {
public:
    Ref<AIBehaviour> ai;
    Ref<CustomPathFinding> pathFinding;
    float kickOffDelay = 1;

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void KickOff();
    void OnBall();
    void OnBallReleased(bool forceRelease);
    void OnArrived();
    void AfterShot();
    void BackAtStart();

    Ref<BallControllerV2> ball;
    Ref<Object> ballSpot, start, end;
    bool walkingBack = false;
};

}  // namespace strivix
