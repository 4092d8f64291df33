#pragma once

#include <memory>

#include "app/common.h"

namespace strivix {

class AIBehaviourV2;
class BallControllerV2;
class EarlierUserCharacter;

/// A small behaviour tree, written to drive the second-generation opponent. Its nodes have names of their own, apart
/// from the graph's nodes and the tweens' sequences.
namespace ai {

ENGINE_ENUM(NodeState, RUNNING, SUCCESS, FAILURE)

class Node : public Tracked {
public:
    virtual ~Node() = default;

    NodeState nodeState() const { return _nodeState; }
    virtual NodeState Evaluate() = 0;

protected:
    NodeState _nodeState = NodeState::RUNNING;
};

/// Children in the order in which they are evaluated. A composite shares the list that it is given.
using NodeList = std::shared_ptr<std::vector<std::shared_ptr<Node>>>;

class Inverter final : public Node {
public:
    explicit Inverter(std::shared_ptr<Node> child) : node(std::move(child)) {}
    /// Success and failure swap; running stays.
    NodeState Evaluate() override;

    std::shared_ptr<Node> node;
};

class Selector final : public Node {
public:
    explicit Selector(NodeList children) : nodes(std::move(children)) {}
    /// The first child that does not fail; failure when all do.
    NodeState Evaluate() override;

    NodeList nodes = std::make_shared<std::vector<std::shared_ptr<Node>>>();
};

class Sequence final : public Node {
public:
    explicit Sequence(NodeList children) : nodes(std::move(children)) {}
    /// Failure at the first child that fails; otherwise running if any child runs, else success.
    NodeState Evaluate() override;

    NodeList nodes = std::make_shared<std::vector<std::shared_ptr<Node>>>();
};

/// Runs the opponent for the ball and takes it on arriving. It stores nothing in its own state.
class FollowingBallNode final : public Node {
public:
    explicit FollowingBallNode(Ref<AIBehaviourV2> ai) : aiBehaviour(std::move(ai)) {}
    NodeState Evaluate() override;
    /// The run for the ball is over.
    void OnAICollidedWithBall();

    Ref<AIBehaviourV2> aiBehaviour;
    Ref<EarlierUserCharacter> playerController;
    Ref<BallControllerV2> ball;
    Ref<Object> AI_Goal_Shoot_Point;  ///< Where it dribbles to with the ball.
};

/// Success before the start and while stunned. It stores nothing in its own state.
class IdleNode final : public Node {
public:
    explicit IdleNode(Ref<AIBehaviourV2> ai) : aiBehaviour(std::move(ai)) {}
    NodeState Evaluate() override;

    Ref<AIBehaviourV2> aiBehaviour;
};

}  // namespace ai

// Leaves that were planned and never written: they do nothing.

class DashNode final : public Component {};
class FollowingGoalNode final : public Component {};
class ShootNode final : public Component {};

}  // namespace strivix
