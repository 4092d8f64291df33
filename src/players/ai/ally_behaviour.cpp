#include "players/ai/ally_behaviour.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/game_data.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/tutorial/tutorial_manager.h"
#include "players/ai/decision_controller.h"
#include "players/player_controller_v3.h"
#include "players/stat_impacts.h"
#include "services/analytics/i_analytics_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// Seconds.
constexpr float kFirstMoveDelay = 0.1f;
constexpr float kWanderSeconds = 0.5f;

constexpr float kAtNodeSlack = 1;
constexpr int kMaxBoostLevel = 52;
enum BoostChoice { kBoost, kJog };

}  // namespace

ENGINE_COMPONENT(AllyBehaviour);

void AllyBehaviour::Describe(Description& description) {
    AIBehaviourV3::Describe(description);
    ENGINE_FIELDS(description, playerAllyData, positionRefreshTime, m_MotionRadius);
}

void AllyBehaviour::OnStart() {
    AIBehaviourV3::OnStart();
    if (!isAlly || !m_PlayerToFolllow) return;
    m_PlayerToFolllow->RegisterAlly(this);
    ReadGameSettings();
}

void AllyBehaviour::ReadGameSettings() {
    const IControllerManager* hub = MainApplication::Hub();
    const Shared<QVD_CustomGameData> settings = hub ? hub->getPlayfabDataProvider()->getGameData() : nullptr;
    if (!settings) return;
    enableAgressiveGameplay = settings->enableAgressiveGameplay;
    shouldAllowAlliesToMoveAroundAPoint = settings->enableRandomMovementOfAlliesAroundPoint;
}

/// Listed from its making to its end, switched on or off, as the leader's stand-in that only a switch of characters
/// turns on: the match keeps track of every ally of both sides, in the order that they were made.
void AllyBehaviour::OnCreate() {
    LiveList<AllyBehaviour>::Add(this);
    AIBehaviourV3::OnCreate();
}

void AllyBehaviour::OnDestroy() {
    LiveList<AllyBehaviour>::Remove(this);
    AIBehaviourV3::OnDestroy();
}

void AllyBehaviour::OnDisable() {
    AIBehaviourV3::OnDisable();
    StopProcessMovement();
}

void AllyBehaviour::OnUpdate() {
    AIBehaviourV3::OnUpdate();
    if (!isAllyActive) return;
    if (!hasGameStarted) {
        aiAgent->SetEnabled(false);
    } else if (IsIdle() || IsRunning()) {
        EnableAiAgentExplicitly();
    }
}

void AllyBehaviour::BeginGame() {
    AIBehaviourV3::BeginGame();
    if (!IsLive() || !isAlly) return;
    StartRoutine(setInitialTarget());
    if (const auto controller = Self()->Get<PlayerControllerV3>()) controller->mPlayerState = PlayerState::IDLE;
}

void AllyBehaviour::ResetGame() {
    AIBehaviourV3::ResetGame();
    isAllyActive = false;
}

void AllyBehaviour::StopRoutines() {
    AIBehaviourV3::StopRoutines();
    StopProcessMovement();
    _ballCaptureCheck = {};
    m_CurrentTargetNode = {};
}

bool AllyBehaviour::IsPlayerAlly() const {
    const auto controller = Self()->Get<PlayerControllerV3>();
    return controller && !controller->IsEnabled();
}

bool AllyBehaviour::IfBallIsInLimit() {
    return Ball() && !ball->IsAcquired() && distanceFromBall() < m_PlayerData->dashRange;
}

// ---- Support

Routine AllyBehaviour::setInitialTarget() {
    co_await Seconds(aiData()->BeginResponseTime + kFirstMoveDelay);
    if (!currentLevelStructure) {
        XDebug::LogError("Current Level Structure is null", Mask::Game);
    } else if (currentLevelStructure->AllyNodes.empty()) {
        XDebug::LogError("Current Level Structure ally nodes is null", Mask::Game);
    }
    isAllyActive = true;
    if (!_ballCaptureCheck.IsRunning()) ProcessMovement();
}

void AllyBehaviour::ProcessMovement() {
    StopProcessMovement();
    if (!isAlly || !m_PlayerToFolllow || !currentLevelStructure || !IsLive()) return;
    const Ref<Object> node = m_PlayerToFolllow->getBestPointForAlly(currentLevelStructure, this, false, true);
    if (node && (node != m_CurrentTargetNode || HasStrayed())) {
        MoveToNode(node);
    } else if (shouldAllowAlliesToMoveAroundAPoint) {
        Wander();
    }
    GeneralUtilities::setDelay(positionRefreshTime, {this, &AllyBehaviour::ProcessMovement}, processMovementTweener());
}

/// A chase or a block has left it standing somewhere other than its node.
bool AllyBehaviour::HasStrayed() const {
    const float distance = glm::distance(Position(), m_CurrentTargetNode->Position());
    return !IsOnItsWay() && distance > aiData()->aiAsAllyRandomMovementRadius + kAtNodeSlack;
}

void AllyBehaviour::MoveToNode(Ref<Object> node) {
    try {
        SetTarget(node);
    } catch (const std::exception& error) {
        ReportMovementFailure(error);  // It keeps to its round of updates all the same.
    }
    m_CurrentTargetNode = node;
    CheckForAllyBoost();
    StopWaiting();
}

void AllyBehaviour::ReportMovementFailure(const std::exception& error) const {
    IControllerManager* hub = MainApplication::Hub();
    if (!hub) return;
    hub->getAnalyticsController()->LogCustomException({{"Event", "Set target while process movement in ally behaviour"},
                                                       {"Stacktrance", error.what()},
                                                       {"State", ToJsonText(getCurrentState())}});
}

/// After standing at its node for a whole update, it strolls to a point near it.
void AllyBehaviour::Wander() {
    const bool waiting = startedWaitingAtAPoint && (IsIdle() || IsRunning());
    waitCounter = waiting ? waitCounter + 1 : 0;
    if (waitCounter <= 1) return;
    SetTarget(m_CurrentTargetNode, {}, aiData()->aiAsAllyRandomMovementRadius);
    StopWaiting();
    if (Tweens::IsRunning(startWaitingForPointTweener())) return;
    GeneralUtilities::setDelay(kWanderSeconds, {this, [this] { startedWaitingAtAPoint = true; }},
                               startWaitingForPointTweener());
}

void AllyBehaviour::StopWaiting() {
    startedWaitingAtAPoint = false;
    waitCounter = 0;
}

void AllyBehaviour::StopProcessMovement() {
    Tweens::Kill(processMovementTweener());
}

void AllyBehaviour::ForceStopRandomMovement() {
    StopWaiting();
    StopProcessMovement();
    Forget(motionRoutine);
    XDebug::Log(Name() + " Force Stopped random movement..", Mask::Player);
}

void AllyBehaviour::CheckForAllyBoost() {
    const Ref<GameController> match = GameController::instance;
    if (!match) return;
    const bool urgent = match->isPlayerInOffensivePosition(this) && match->ifBallAcquiredByOpponent(this);
    const auto options = urgent ? std::vector{kBoost, kBoost, kBoost, kBoost, kJog} : std::vector{kBoost, kJog};
    if (match->decision->getOutput(aiData()->aiLevel, options, kMaxBoostLevel) == kBoost) ApplyBoost(true, false);
}

void AllyBehaviour::OnReachedDestination() {
    if (!IsEnabled() || !isAlly) return;
    if (_ballCaptureCheck.IsRunning()) {
        ChaseBall();  // It has only drawn level with the ball.
        return;
    }
    startedWaitingAtAPoint = true;
    Tweens::Kill(startWaitingForPointTweener());
    ProcessMovement();
}

void AllyBehaviour::OnDashComplete() {
    if (!IsEnabled()) return;
    AIBehaviourV3::OnDashComplete();
    if (!HasBall()) ProcessMovement();
}

void AllyBehaviour::OnBlockEnded() {
    if (!IsEnabled()) return;
    AIBehaviourV3::OnBlockEnded();
    ProcessMovement();
}

// ---- Receiving

void AllyBehaviour::ListenForPass(Ref<PlayerBase>, bool) {
    if (!isAlly || !IsLive()) return;
    XDebug::Log(Name() + " Listening to pass..", Mask::Game);
    StopBallCaptureCheck();
    _ballCaptureCheck = StartRoutine(checkForBallCapture());
}

Routine AllyBehaviour::checkForBallCapture() {
    StopProcessMovement();
    ChaseBall();
    // Sent after a ball that is being carried, it presses the carrier until its node changes.
    if (!ball->IsAcquired()) {
        co_await Until([this] { return ball->IsAcquired(); });
        if (m_FootPos->ChildCount() > 0) co_return;
        Forget(motionRoutine);
    }
    ProcessMovement();
    GameController::instance->DismissCaptureEventForCurrentTarget(TutorialManager::IsPending());
}

void AllyBehaviour::AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) {
    if (!isAlly) return AIBehaviourV3::AIBehaviour_OnAlertTriggerEnter(source, other);
    const auto character = other->Self()->Get<PlayerBase>();
    if (character && other->Self() != Self()) onOtherCharacterCameInVicinity.Raise(character);
    // As for the opponent, the ball met before kick-off or in a celebration is no news; the match sends no one then.
    if (hasGameStarted && Ball() && IsPartOf(other, ball->Self())) OnBallDetectedInVicinity();
}

void AllyBehaviour::OnBallDetectedInVicinity() {
    if (m_PlayerToFolllow && IsPlayerAlly()) GameController::instance->OnBallDetectedInPlayerAllyVicinity(this, false);
}

void AllyBehaviour::TransferControlFromPlayer(Ref<PlayerControllerV3> mPlayer, Action) {
    StopRoutines();
    const auto myPlayer = Self()->Get<PlayerControllerV3>();
    myPlayer->AssignData(mPlayer->m_PlayerData);
    mPlayer->ClearAllies();
    m_PlayerToFolllow = {};
    SetEnabled(false);
    mPlayer->SetEnabled(false);
    myPlayer->SetEnabled(true);
    myPlayer->InitCharacter(false, true);
    myPlayer->BeginGame();

    const auto freed = mPlayer->Self()->Get<AllyBehaviour>();
    freed->AssignData(m_PlayerData);
    freed->SetLevelAiStructure(currentLevelStructure, currentLevelStructure->Goal);
    freed->JoinTeam(mPlayer, myPlayer);
    freed->InitCharacter(false, true);
    freed->BeginGame();
}

void AllyBehaviour::JoinTeam(Ref<PlayerBase> formerLeader, Ref<PlayerBase> leader) {
    m_PlayerToFolllow = leader;
    isAlly = hasGameStarted = true;
    m_isPlayer = false;
    DisableAlertTrigger(false);
    SetEnabled(true);
    leader->RegisterAlly(this);
    for (const Ref<AllyBehaviour>& other : std::vector(LiveList<AllyBehaviour>::All())) {
        if (!other->Follows(formerLeader)) continue;
        other->m_PlayerToFolllow = leader;
        leader->RegisterAlly(other);
    }
}

// ---- Tuning

void AllyBehaviour::ApplyStats(float dashImpact, float shootImpact, float speedImpact, Shared<PlayerData> maxData,
                               Shared<PlayerData> minData) {
    const StatImpacts impacts{dashImpact, shootImpact, speedImpact};
    const auto data = New<AIData>();
    data->UpdateData(*aiData());
    minData&& maxData ? impacts.Blend(*data, *minData, *maxData) : impacts.Raise(*data);
    AssignData(data);
}

}  // namespace strivix
