#pragma once

#include "players/ai/ai_behaviour_v3.h"

namespace strivix {

/// A computer teammate, of either side: it keeps to a support node near its leader, and runs for the ball when told to.
/// With `isAlly` off it plays as the plain opponent, which is how it takes the lead of the computer's side.
class AllyBehaviour final : public AIBehaviourV3 {
public:
    GameplayEventPlayer onOtherCharacterCameInVicinity;
    GameplayEventPlayer ballInLimitForAlly, checkForBallPresence;  ///< For others to raise.

    Ref<PlayerBase> m_PlayerToFolllow;  ///< Its leader.
    float m_MotionRadius = 2;
    bool isAllyActive = false;  ///< From its first move after a kick-off until the next reset.

    void BeginGame() override;
    void ResetGame() override;
    void StopRoutines() override;

    /// Whether it is the user's teammate, rather than the user's own character or one of the computer's side.
    bool IsPlayerAlly() const;
    bool Follows(Ref<PlayerBase> leader) const { return m_PlayerToFolllow == leader; }
    /// Whether a free ball is within a dash.
    bool IfBallIsInLimit();

    // ---- Support

    Ref<Object> CurrentTargetNode() const { return m_CurrentTargetNode; }
    /// Picks its place now, and again every few seconds.
    void ProcessMovement();
    void StopProcessMovement();
    void ForceStopRandomMovement();
    void CheckForAllyBoost();

    // ---- Receiving

    /// Runs for the ball until somebody has it.
    void ListenForPass(Ref<PlayerBase> fromPlayer, bool wasIdleCheck = false) override;
    void StopBallCaptureCheck() { Forget(_ballCaptureCheck); }
    /// Its character has given up the lead: it and the other teammates now follow the new leader.
    void JoinTeam(Ref<PlayerBase> formerLeader, Ref<PlayerBase> leader);
    /// Swaps roles with the user's character, without the match controller's knowledge.
    void TransferControlFromPlayer(Ref<PlayerControllerV3> mPlayer, Action postTransfer = {});

    // ---- Tuning

    void SetPlayerAllyData(int index) { AssignData(playerAllyData.at(index)); }
    void SetPlayerAllyData(Shared<PlayerData> _data) { AssignData(_data); }
    /// Replaces its tuning with a copy raised by these percentages: from `minData` towards `maxData` if both are
    /// given, else from the present values towards fixed limits.
    void ApplyStats(float dashImpact, float shootImpact, float speedImpact, Shared<PlayerData> maxData = {},
                    Shared<PlayerData> minData = {});

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnDashComplete() override;
    void OnBlockEnded() override;
    void OnReachedDestination() override;
    void AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) override;
    void OnBallDetectedInVicinity() override;

    void ReadGameSettings();
    Routine setInitialTarget();
    bool HasStrayed() const;
    void MoveToNode(Ref<Object> node);
    void ReportMovementFailure(const std::exception& error) const;
    void Wander();
    void StopWaiting();
    Routine checkForBallCapture();
    std::string processMovementTweener() const { return TimerId("processMovementTween"); }
    std::string startWaitingForPointTweener() const { return TimerId("startWaiting"); }

    std::vector<Shared<AIData>> playerAllyData;
    float positionRefreshTime = 2;  ///< Seconds.

    Ref<Object> m_CurrentTargetNode;
    bool enableAgressiveGameplay = false;
    bool shouldAllowAlliesToMoveAroundAPoint = false;
    bool startedWaitingAtAPoint = false;
    int waitCounter = 0;  ///< Updates spent at its node.
    Routine _ballCaptureCheck;
};

}  // namespace strivix
