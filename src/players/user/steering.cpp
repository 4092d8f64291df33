/*
 * Turns the joystick into the character's state, heading and speed. Joystick_onJoystickAction
 * picks the state on press and release, and UpdateCharacterSpeed then eases the direction and
 * m_Speed while that state is a moving one. In team play a release also starts an idle timer,
 * which a press cancels and whose expiry sends the ally nearest to the ball after it.
 */
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/level_data.h"
#include "match/data/player_data.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "players/ai/ally_behaviour.h"
#include "players/character_rules.h"
#include "players/input/variable_joystick.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PlayerState;
using namespace CharacterRules;

namespace {

/// The rates are tuned to this step, although steering runs every frame.
constexpr float kStep = Time::kFixedDelta;
constexpr float kIdleSeconds = 0.5f;  ///< Standing still for this long sends a teammate for the ball.

}  // namespace

bool PlayerControllerV3::IsJoystickHeld() const {
    return variableJoystick && variableJoystick->IsPressed();
}

// Needs a joystick: UpdateCharacterSpeed gets here only after IsJoystickHeld, which is false
// without one. The stick's vertical axis becomes z, and the height stays 0.
Vec3 PlayerControllerV3::JoystickHeading() const {
    return {variableJoystick->Horizontal(), 0, variableJoystick->Vertical()};
}

// Reads the stick as it is now. A held one is treated as a fresh press, while a released one may
// start the idle timer but leaves the state alone.
void PlayerControllerV3::CheckJoystick() {
    if (IsJoystickHeld()) {
        Joystick_onJoystickAction(true);
    } else if (PlaysInATeam()) {
        StartIdleTracking();
    }
}

void PlayerControllerV3::Joystick_onJoystickAction(bool isPressed) {
    // A kick's last timer can fire after control has passed to a teammate.
    if (!hasGameStarted || !IsEnabled() || IsPerformingPowerup()) return;
    XDebug::Log(Format("[Player]: Joystick state pressed {0}", isPressed), Mask::Player);
    if (IsDribbling() || IsIdleWithBall() || IsRestingAfterBoostWithBall()) {
        m_Animator->SetBool(hasBallState, isPressed);
        // On release the listeners get a null foot position.
        GamePlayEvents::onDribble.Raise(isPressed, isPressed ? m_FootPos : nullptr);
        ChangePlayerState(isPressed ? DRIBBLING : IDLE_WITH_BALL);
    } else if (!IsIn(SHOOTING, STUN, DASH, BLOCK, PASS)) {
        ChangePlayerState(isPressed ? RUNNING : IDLE);
    }
    if (arrow) arrow->SetActive(true);
    if (PlaysInATeam()) isPressed ? StopIdleTracking() : StartIdleTracking();
}

void PlayerControllerV3::UpdateCharacterSpeed() {
    if (!IsDribbling() && !IsRunning() && !IsRestingAfterBoost()) return SlowDown(kStep);
    if (!IsJoystickHeld()) {
        XDebug::LogError(
            "Joystick state is not pressed and player state is Dribble, problem with code. This should not happen",
            Mask::Player);
        // Handles the release as if it had just arrived, which takes the character out of the
        // moving state.
        Joystick_onJoystickAction(false);
        return SlowDown(kStep);
    }

    const PlayerData& data = *m_PlayerData;
    direction = Turned(data, direction, WantedHeading(), IsDribbling(), physicsRotationCallibration);
    // Uses the stick's own heading, not the assisted one, so the assist changes the direction but
    // not the wanted speed.
    const float wanted = WantedSpeed(data, JoystickHeading(), IsDribbling(), IsRestingAfterBoost());
    // Closes a share of the gap on each call: from 2 towards 6 with a share of 0.2, the speed
    // becomes 2.8 and then 3.44.
    m_Speed = Lerp(m_Speed, wanted, kStep * data.accelaration);
}

/// The stick's, unless the assist takes it onto a ball close ahead.
Vec3 PlayerControllerV3::WantedHeading() {
    if (allowPlayingWithoutBall || !useAssist || HasBall() || !Ball()) return JoystickHeading();
    const Vec3 toBall = ball->Self()->Position() - Position();
    // The ball must be both within the angle of the character's forward direction and within the
    // distance.
    const bool closeAhead = Angle(Self()->Forward(), toBall) < m_PlayerData->autoAssistAngle &&
                            glm::length(toBall) < m_PlayerData->autoAssistActivationDistance;
    return closeAhead ? Flat(Normalized(toBall)) : JoystickHeading();
}

bool PlayerControllerV3::PlaysInATeam() {
    // Looked up on first need and then kept. While no level is known, the answer below is that
    // this is team play.
    if (!currentLevel && GameController::instance) currentLevel = GameController::instance->currentLevel;
    return !currentLevel || currentLevel->levelType != LevelType::ONE_VS_ONE;
}

void PlayerControllerV3::StartIdleTracking() {
    // One inactive ally keeps the timer off. An empty list passes this test, but SendAllyForBall
    // then does nothing.
    if (!std::ranges::all_of(allies, [](const Ref<AllyBehaviour>& ally) { return ally->isAllyActive; })) return;
    XDebug::Log(Name() + ": Started tracking idle time", Mask::Player);
    const auto handOver = [this] {
        XDebug::Log(Name() + ": Idle tracking limit reached.. Asking ally to get the ball", Mask::Player);
        // Tested when the time is up, so a change of the flag during the wait still counts.
        if (!allowPlayingWithoutBall) SendAllyForBall();
    };
    // The delay runs under the id that StopIdleTracking kills.
    GeneralUtilities::setDelay(kIdleSeconds, {this, handOver}, playerIdleTween());
}

void PlayerControllerV3::StopIdleTracking() {
    XDebug::Log(Name() + ": Stopped tracking idle time, dismissing capture event", Mask::Player);
    const bool inTutorial = TutorialManager::IsPending();
    if (GameController::instance) GameController::instance->DismissCaptureEventForCurrentTarget(inTutorial);
    SendAllyForBall();
    Tweens::Kill(playerIdleTween());
}

void PlayerControllerV3::SendAllyForBall() {
    // Checked here for both callers, the idle timer and StopIdleTracking.
    if (allies.empty() || !GameController::instance) return;
    GameController::instance->OnBallDetectedInPlayerAllyVicinity(getNearestAllyFromBall(Ball()->Self()), false);
}

}  // namespace strivix
