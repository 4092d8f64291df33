// How a computer character gets about.

#include "app/utilities/rolls.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kArrivalRadius = 0.5f;
constexpr float kMeshReach = 1;  ///< How far off the mesh a target may lie.
constexpr float kLeastOffset = 0.1f;
constexpr float kBoundsInset = 0.5f;
constexpr float kLeastNodeDistance = 1;
constexpr float kRestingPace = 0.5f;
/// No run is shorter, in seconds, so that one which ends where it began cannot decide again within the same call.
constexpr float kShortestRun = 0.1f;

float PullInside(float value, float min, float max) {
    if (value > max) return max - kBoundsInset;
    return value < min ? min + kBoundsInset : value;
}

}  // namespace

bool AIBehaviourV3::SetTarget(Ref<Object> target, Action onReachedCallback, float randomOffst) {
    if (!target) return false;
    const Vec3 offset = randomOffst > kLeastOffset ? GeneralUtilities::GetRandomPointInCircle({}, randomOffst) : Vec3{};
    if (!CalculatePath(GroundPoint(target, offset))) return false;

    XDebug::Log(
        [&] {
            return Format("{0}: Setting target position to {1} with target {2}", Name(),
                          PlayerCurrentState::ConvertVectorToString(m_TargetPoint), target->Name());
        },
        Mask::AI);
    Forget(motionRoutine);
    motionRoutine = StartRoutine(processMotion(target, std::move(onReachedCallback), isAlly ? offset : Vec3{}));
    if (!IsAIAlertAndMovingAway()) currentTarget = target;
    return true;
}

bool AIBehaviourV3::ChaseBall() {
    return Ball() && SetTarget(ball->Self());
}

Vec3 AIBehaviourV3::GroundPoint(Ref<Object> target, Vec3 offset) const {
    Vec3 point = target->Position() + offset;
    point.y = Position().y;
    CorrectTargetBounds(point);
    return point;
}

void AIBehaviourV3::CorrectTargetBounds(Vec3& targetPosition) const {
    if (!isAlly || !currentLevelStructure || !currentLevelStructure->generalBounds) return;
    const auto& bounds = *currentLevelStructure->generalBounds;
    targetPosition.x = PullInside(targetPosition.x, bounds.minX, bounds.maxX);
    targetPosition.z = PullInside(targetPosition.z, bounds.minZ, bounds.maxZ);
}

/// Puts the agent on a path to the target, if there is one.
bool AIBehaviourV3::CalculatePath(Vec3 target) {
    if (!aiAgent->IsLive()) {
        XDebug::Log(Name() + ": Cannot calculate path as ai agent is disabled", Mask::AI);
        return false;
    }
    if (!aiAgent->IsOnMesh()) {
        XDebug::Log(Name() + ": Cannot calculate path as ai agent is not on Navmesh.. fixing position", Mask::AI);
        aiAgent->Warp({Position().x, kGroundHeight, Position().z});
    }
    const std::optional<Vec3> spot = Navigation::Sample(target, kMeshReach);
    if (!spot) return false;
    if (!aiAgent->SetPath(aiAgent->CalculatePath(*spot))) {
        XDebug::Log("[AI]: Incomplete path reported, ignoring...", Mask::AI);
        return false;
    }
    m_TargetPoint = target;
    return true;
}

Routine AIBehaviourV3::processMotion(Ref<Object> t, Action onReachedCallback, Vec3 offset) {
    co_await Seconds(kShortestRun);
    if (t) {
        XDebug::Log(
            [&] {
                return Format("{0}: Corrected TargetPoint  {1}", Name(),
                              PlayerCurrentState::ConvertVectorToString(GroundPoint(t, offset)));
            },
            Mask::AI);
    }
    while (t) {
        const Vec3 point = GroundPoint(t, offset);
        if (glm::distance(Position(), point) <= aiAgent->StoppingDistance() + kArrivalRadius) break;
        CalculatePath(point);
        co_await NextFrame();
    }
    motionRoutine = {};
    CancelBoost();
    onReachedDestination.Raise();
    onReachedCallback();
    OnReachedDestination();
}

void AIBehaviourV3::StopMotion(std::string_view action) {
    XDebug::Log(fmt::format("<color=yellow>Disabling agent to {}</color>", action), Mask::AI);
    aiAgent->SetEnabled(false);
    Forget(motionRoutine);
}

void AIBehaviourV3::EnableAiAgentExplicitly() {
    aiAgent->SetEnabled(true);
}

void AIBehaviourV3::UpdateSpeedValues(bool withBall) {
    XDebug::Log([&] { return Format("<color=pink>Update Speed to {0}</color>", m_PlayerData->velocityWithoutBall); },
                Mask::AI);
    aiAgent->SetSpeed(withBall ? m_PlayerData->velocityWithBall : m_PlayerData->velocityWithoutBall);
}

// ---- The physics step

void AIBehaviourV3::OnFixedUpdate() {
    // Out of play its run dies down at its own deceleration, as the user's does, rather than carry it on at the pace
    // that play left it with.
    if (!hasGameStarted) return Brake();
    if (IsOnItsWay() && !IsStunned()) {
        Steer();
    } else {
        m_Speed = 0;
    }
    if (const Vec3 facing = Normalized(Flat(direction)); facing != Vec3{})
        m_Rigidbody->MoveRotation(LookRotation(facing));

    // It runs along `direction`, which shortens in a sharp turn and so slows it.
    const Vec3 run = direction * m_Speed * m_BoostMultiplier;
    m_Rigidbody->SetVelocity({run.x, m_Rigidbody->Velocity().y, run.z});
    if (!IsPerformingDash()) m_Animator->SetFloat(moveState, MoveParameter());
}

/// Its body has no friction, and would glide on through a celebration.
void AIBehaviourV3::Brake() {
    const Vec3 velocity = m_Rigidbody->Velocity();
    m_Rigidbody->SetVelocity(Lerp(velocity, kUp * velocity.y, Time::kFixedDelta * m_PlayerData->deaccelaration));
}

void AIBehaviourV3::Steer() {
    const PlayerData& data = *m_PlayerData;
    if (aiAgent->IsEnabled()) {
        // A partial path stops at the edge of the user's obstacle, where it would wait for ever.
        const Vec3 point = aiAgent->GetPathStatus() == PathStatus::Partial ? m_TargetPoint : aiAgent->SteeringPoint();
        const float turnRate = HasBall() ? data.rotationSpeedWithBall : data.rotationSpeedWithoutBall;
        direction = Lerp(direction, Normalized(Flat(point - Position())),
                         Time::kFixedDelta * turnRate * physicsRotationCallibration);
    }
    const float topSpeed = aiAgent->Speed() * (IsRestingAfterBoost() ? kRestingPace : 1);
    m_Speed = Lerp(m_Speed, topSpeed, Time::kFixedDelta * data.accelaration);
}

// ---- Particular runs

void AIBehaviourV3::ForceMovePlayerAwayFromObject(Ref<Object>, float maxDistance, Nodes points, Ref<Object> endTarget) {
    XDebug::LogError("[AI]: Moving AI away from player as Player is in Vicinity", Mask::AI);
    if (!points.empty()) anchors = std::move(points);
    Nodes near = anchors;
    std::erase_if(near,
                  [&](Ref<Object> anchor) { return glm::distance(anchor->Position(), Position()) >= maxDistance; });
    if (near.empty()) return;

    const auto goOn = [this, returnTarget = endTarget ? endTarget : currentTarget] {
        ChangeAlertState(AlertState::NONE);
        if (!returnTarget) return;
        const Ref<Object> group = returnTarget->Parent() ? returnTarget->Parent() : returnTarget;
        XDebug::Log([&] { return "[AI]: Setting final target to " + group->Name(); }, Mask::AI);
        SetTarget(returnTarget);
    };
    ChangeAlertState(AlertState::ALERT_MOVING_AWAY);
    SetTarget(near[Random().Range(0, static_cast<int>(near.size()))], {this, goOn});
}

void AIBehaviourV3::MovePlayerToInnerGoalPost(Ref<Object> innerPost) {
    SetTarget(innerPost);
    ChangeAlertState(AlertState::MOVE_TO_INNER_GOAL);
}

void AIBehaviourV3::ResumeAIFollowingBallAfterShoot(Ref<Object> ballTarget, Ref<Object> goalTarget) {
    if (!hasGameStarted || !IsFreeToRun()) return;
    ChangePlayerState(HasBall() ? DRIBBLING : RUNNING);
    SetTarget(HasBall() ? goalTarget : ballTarget);
}

// ---- Where things are

float AIBehaviourV3::distanceFromBall() {
    return glm::distance(Position(), Ball()->Self()->Position());
}

float AIBehaviourV3::distanceFromPlayer() {
    return glm::distance(Position(), User()->Position());
}

PointFill::NodeType AIBehaviourV3::getCurrentTargetType() const {
    const Ref<PointFill> marker = currentTarget ? currentTarget->GetInParent<PointFill>() : nullptr;
    return marker ? marker->nodeType : PointFill::NodeType::GENERAL;
}

bool AIBehaviourV3::IsObjectInLineWithTarget(Ref<Object> hinderanceObject, Ref<Object> target,
                                             float deviationAngle) const {
    const Vec3 hindrance = hinderanceObject->Position();
    return Angle(target->Position() - hindrance, Position() - hindrance) > 180 - deviationAngle;
}

void AIBehaviourV3::CalculateClosestPoint(Vec3, Vec3 playerPosition) {
    for (const Ref<Object>& node : currentLevelStructure->GeneralNodes) {
        const float distance = glm::distance(node->Position(), playerPosition);
        if (distance <= kLeastNodeDistance || distance >= closestDistance) continue;
        XDebug::Log(Format("closest distance found is {0} with {1}", distance, node->Name()), Mask::AI);
        XDebug::Break();
        closestPoint = node;
        closestDistance = distance;
    }
}

}  // namespace strivix
