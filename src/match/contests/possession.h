#pragma once

#include "app/common.h"

namespace strivix {

class AIBehaviourV3;
class AllyBehaviour;
class GameController;
class PlayerBase;
class PlayerControllerV3;

/// Who goes for a free ball, and who leads each side. At most one teammate is *watched*: it runs for the ball, and on
/// touching it takes the lead of its side.
class Possession final : public Tracked {
public:
    static constexpr char kAllyCheckTween[] = "allyBallCheckRoutine";

    explicit Possession(GameController& match) : match(match) {}

    // ---- The watch

    Ref<AllyBehaviour> Watched() const { return _currentTargetedBehaviour; }
    /// Ends the watch, and nothing else. For a reset.
    void DropWatch();
    /// Ends the watch because the chance is gone. A side may then switch to its character nearest the ball.
    void DismissCaptureEventForCurrentTarget(bool keepPreviousControl = false);
    void PlayerAllycheckForBallPresence(Ref<PlayerBase> ally);
    void OnBallDetectedInPlayerAllyVicinity(Ref<AllyBehaviour> playerAlly, bool wasIdleCheck = false);
    void CheckForNearestPlayerAllyForBall();
    /// To a teammate who stands too close, it is a shot.
    void ProcessPlayerPass();
    /// Once the ball has left, the receiver is watched.
    void Pass(Ref<PlayerBase> passer, Ref<AllyBehaviour> receiver);
    /// From now until the computer has the ball, it keeps leading with its character nearest to it.
    void OnBallReleased(bool forceRelease);

    // ---- Switching

    void Player_onPerformPlayerSwitch();
    void CheckForNearestAiAllyForBall();
    void SwitchPlayerFormAlly(Ref<PlayerControllerV3> mPlayer, Ref<AllyBehaviour> ally,
                              bool shouldbeginGameAfterSwitch = true);
    void SwitchAIFormAlly(Ref<AIBehaviourV3> currentAIEnemy, Ref<AllyBehaviour> targetAIEnemy,
                          bool shouldbeginGameAfterSwitch = true);

private:
    void Watch(Ref<AllyBehaviour> ally, Ref<PlayerBase> passer, bool wasIdleCheck = false);
    void _target_onCollidedWithBall();
    void ReceiveForUser(Ref<AllyBehaviour> receiver);
    void SwitchToNearest();
    void RecallWatched();
    void ReportDismissFailure(const std::exception& error) const;
    void ScheduleAllyCheck();

    void GiveControl(Ref<PlayerControllerV3> from, Ref<PlayerControllerV3> to);
    void AnnounceUser(Ref<PlayerControllerV3> from, Ref<AllyBehaviour> to);
    static void HandOver(AIBehaviourV3& opponent, AllyBehaviour& ally);
    void Promote(Ref<AllyBehaviour> leader);
    void Prepare(PlayerBase& character);
    void Regroup(Ref<PlayerBase> formerLeader, Ref<PlayerBase> leader, bool shouldBegin);

    GameController& match;
    Ref<AllyBehaviour> _currentTargetedBehaviour;
};

}  // namespace strivix
