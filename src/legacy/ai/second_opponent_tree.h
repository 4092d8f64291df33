#pragma once

#include <memory>

#include "app/common.h"

namespace strivix {

class AIBehaviourV2;
class BallControllerV2;

namespace ai {
class FollowingBallNode;
class Node;
}  // namespace ai

/// Drives the second-generation opponent with a behaviour tree: it idles before the start and while stunned, and
/// otherwise chases the ball and takes it. With the ball, the opponent dribbles to the place tagged "End" and shoots
/// there, and the tree's driver kicks the ball that it lets go; then the arena is reset and play starts again.
class SecondOpponentTree final : public Component {
public:
    Ref<AIBehaviourV2> ai;
    float kickOffDelay = 1;

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void KickOff();
    void OnArrived();
    void AfterShot();
    void OnBallReleased(bool forceRelease);

    std::shared_ptr<ai::Node> tree;
    std::shared_ptr<ai::FollowingBallNode> following;
    Ref<BallControllerV2> ball;
    Ref<Object> ballSpot;
};

}  // namespace strivix
