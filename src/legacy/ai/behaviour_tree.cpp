/*
 * Evaluates a tree of nodes that steers the second-generation opponent. Composites call their
 * children in list order and combine the results, while the leaves query the opponent and give it
 * orders. The ball-following leaf also passes a callback to SetTarget, so taking the ball happens
 * on arrival, outside Evaluate.
 */
#include "legacy/ai/behaviour_tree.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "legacy/ai/ai_behaviour_v2.h"
#include "legacy/ai/earlier_user_character.h"
#include "match/ball/ball_controller_v2.h"

namespace strivix {

ENGINE_COMPONENT(DashNode);
ENGINE_COMPONENT(FollowingGoalNode);
ENGINE_COMPONENT(ShootNode);

namespace ai {

NodeState Inverter::Evaluate() {
    switch (node->Evaluate()) {
        case NodeState::RUNNING: return _nodeState = NodeState::RUNNING;
        case NodeState::SUCCESS: return _nodeState = NodeState::FAILURE;
        case NodeState::FAILURE: return _nodeState = NodeState::SUCCESS;
    }
    return _nodeState;
}

NodeState Selector::Evaluate() {
    for (const std::shared_ptr<Node>& child : *nodes) {
        const NodeState state = child->Evaluate();
        // Later children are not evaluated in this pass: FAILURE, RUNNING, SUCCESS yields RUNNING
        // and the third is never asked. An empty list fails.
        if (state != NodeState::FAILURE) return _nodeState = state;
    }
    return _nodeState = NodeState::FAILURE;
}

NodeState Sequence::Evaluate() {
    bool anyChildIsRunning = false;
    for (const std::shared_ptr<Node>& child : *nodes) {
        const NodeState state = child->Evaluate();
        if (state == NodeState::FAILURE) return _nodeState = NodeState::FAILURE;
        // A running child does not end the pass; those after it are still evaluated, so SUCCESS,
        // RUNNING, FAILURE yields FAILURE. An empty list succeeds.
        anyChildIsRunning = anyChildIsRunning || state == NodeState::RUNNING;
    }
    return _nodeState = anyChildIsRunning ? NodeState::RUNNING : NodeState::SUCCESS;
}

NodeState IdleNode::Evaluate() {
    if (!aiBehaviour->HasStartedGame()) return NodeState::SUCCESS;
    // Failing during play lets a Selector move on to its next child.
    return aiBehaviour->IsStunned() ? NodeState::SUCCESS : NodeState::FAILURE;
}

/// A chase under way is left alone, so that evaluating again does not restart it.
NodeState FollowingBallNode::Evaluate() {
    if (aiBehaviour->HasBall() && aiBehaviour->IsStunned()) return NodeState::FAILURE;
    if (!aiBehaviour->IsRunning() && ball) {
        aiBehaviour->SetTarget(ball->Self(), {this, &FollowingBallNode::OnAICollidedWithBall});
    }
    return NodeState::RUNNING;
}

void FollowingBallNode::OnAICollidedWithBall() {
    if (aiBehaviour->IsStunned()) {
        XDebug::Log("[AI]: AI collision detected with ball but cannot acquire because it is in STUN state", Mask::AI);
        return;
    }
    if (aiBehaviour->HasBall()) {
        XDebug::LogError("[AI]: Collided with ball even if ball is acquired", Mask::AI);
        if (ball) ball->IgnoreCollision(true);
    }
    // Past this guard the opponent does not hold the ball itself, so an acquired ball below
    // belongs to someone else.
    if (aiBehaviour->HasBall() || aiBehaviour->IsShooting() || !ball) return;
    if (ball->IsAcquired()) {
        XDebug::LogError("[AI]: Ball is acquired by player..stunning player", Mask::AI);
        if (playerController) playerController->Stun(false, {}, false, nullptr);
    }
    // Dribbling is requested, so this also starts the run to the shoot point.
    aiBehaviour->AcquireBallForDribble(ball->Self(), true, AI_Goal_Shoot_Point);
}

}  // namespace ai
}  // namespace strivix
