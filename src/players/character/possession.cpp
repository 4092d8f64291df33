/*
 * Decides when a character gains, keeps and loses the ball. A touch by the foot only raises an
 * event, while a touch by the rest of the body matters only for a fast free ball, which is sent
 * back. Taking and dropping the ball set the animator's flag and mPlayerHasBall together, and
 * CheckForState settles a mismatch by asking the ball who holds it.
 */
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "players/player_base.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kPowerfulSpeed = 7;
constexpr int kReboundSpread = 60;  ///< Degrees to either side.

/// A ball that is blocked flies back twice as fast, unless the pitch is crowded.
Vec3 ReboundVelocity(Vec3 velocity) {
    const Ref<GameController> match = GameController::instance;
    const bool crowded = match && match->currentLevel->levelType == LevelType::THREE_VS_THREE;
    // The turn is about the vertical axis. A ball arriving at 10 leaves at 20, or at 10 in a three
    // against three, within 60 degrees of the way it came.
    const Quat scatter = AngleAxis(Random().Range(-kReboundSpread, kReboundSpread), kUp);
    return Flat(scatter * -velocity) * (crowded ? 1.0f : 2.0f);
}

}  // namespace

void PlayerBase::AcquireBallForDribble(Ref<Object> target) {
    if (!hasGameStarted || IsPerformingDash()) return;
    if (IsIn(BLOCK, PASS, POWERUP)) {
        XDebug::LogError(Format("{0}: Cannot perform dash as {0} is in {1} state..", Name(),
                                IsPerformingPowerup() ? "powerup" : "block"),
                         Mask::Game);
        return;
    }
    const bool standing = IsTackling();
    ball = target->Get<BallControllerV2>();
    m_Animator->SetBool(hasBallState, true);
    ChangePlayerState(standing ? IDLE_WITH_BALL : DRIBBLING);
    GamePlayEvents::onDribble.Raise(!standing, m_FootPos);
    mPlayerHasBall = true;
}

void PlayerBase::ReleaseBall(bool forceRelease) {
    DropClaimOnBall();
    GamePlayEvents::onBallRelease.Raise(forceRelease);
}

// Raises no onBallRelease, unlike ReleaseBall, and forgets the ball as well. NoticesBall finds it
// again at the next touch.
void PlayerBase::ReleaseBallAsFix() {
    DropClaimOnBall();
    ball = {};
}

void PlayerBase::DropClaimOnBall() {
    XDebug::Log(Format("{0}: Releasing ball.. with current state {1}", Name(), mPlayerState), Mask::Game);
    m_Animator->SetBool(hasBallState, false);
    mPlayerHasBall = false;
}

void PlayerBase::CheckForState() {
    if (!IsIdleWithBall() || HasBall() || !Ball()->IsAcquired()) return;
    if (ball->GetBallAcquiredRoot() == Self()) {
        AcquireBallForDribble(ball->Self());
    } else {
        DropClaimOnBall();
    }
}

/// The foot has touched something.
void PlayerBase::OnCollidedWithBall(Ref<Collider>, Ref<Collider> other) {
    if (NoticesBall(other) && !IsPowerfulFreeBall()) onCollidedWithBall.Raise();
}

/// Any part of the body has: another's power shot knocks it back, and rebounds.
void PlayerBase::OnTriggerEnter(Ref<Collider> other) {
    if (!NoticesBall(other) || !IsPowerfulFreeBall()) return;
    const Ref<PlayerBase> shooter = ball->getLastCharacterWhiAcquiredBall();
    if (shooter && shooter->Name() == Name()) return;
    if (!IsShieldActivated()) {
        PerformBlock(true);
    } else if (glm::dot(ball->getBallVelocity(), Flat(Position() - ball->Position())) <= 0) {
        return;  // One hit touches several colliders, and the first has already turned the ball.
    }
    ball->Rebound(ReboundVelocity(ball->getBallVelocity()));
}

// A true result guarantees that `ball` is set, and IsPowerfulFreeBall relies on that, so it has to
// be asked second.
bool PlayerBase::NoticesBall(Ref<Collider> other) {
    if (!hasGameStarted || !IsEnabled() || IsIn(DASH, BLOCK, POWERUP) || other->Self()->Tag() != "Ball") return false;
    if (!ball) ball = other->Self()->GetInParent<BallControllerV2>();
    return bool(ball);
}

bool PlayerBase::IsPowerfulFreeBall() const {
    return ball->isPowerTrailActive() && ball->getBallSpeed() > kPowerfulSpeed && !ball->IsAcquired() && !IsShooting();
}

}  // namespace strivix
