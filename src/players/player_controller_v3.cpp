/*
 * Turns the user's joystick and on-screen buttons into actions of one character, on top of what
 * PlayerBase does. Enabling it subscribes to the shared input events and disabling it
 * unsubscribes, so a disabled character stays out of the user's hands. A button either acts on the
 * character directly or raises an event for others to answer. When a dash, tackle, shot, pass or
 * block ends, its hook settles the state first and calls CheckJoystick last, so that a stick still
 * held counts again.
 */
#include "players/player_controller_v3.h"

#include "app/main_application.h"
#include "app/utilities/x_debug.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/data/player_data.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "players/input/variable_joystick.h"
#include "players/stat_impacts.h"

namespace strivix {

using enum PlayerState;

namespace {

// An empty reserve fills in about 2.9 seconds (1 / 0.345).
constexpr float staminaRecovery = 0.345f;  ///< A second.
// A heading no longer than this gives no reliable direction, so the arrow keeps its last rotation.
constexpr float kLeastArrowPush = 0.01f;

}  // namespace

ENGINE_COMPONENT(PlayerControllerV3);

void PlayerControllerV3::Describe(Description& description) {
    PlayerBase::Describe(description);
    ENGINE_FIELDS(description, variableJoystick, arrow, m_PlayerAlert, useAssist);
}

void PlayerControllerV3::OnEnable() {
    LiveList<PlayerControllerV3>::Add(this);
    PlayerBase::OnEnable();
    Joystick::onJoystickAction.Add(this, &PlayerControllerV3::Joystick_onJoystickAction);
    GamePlayEvents::onGamePlayButtonClick.Add(this, &PlayerControllerV3::OnGamePlayUIButtonClick);
    ShowMarkers(true);
}

void PlayerControllerV3::OnDisable() {
    LiveList<PlayerControllerV3>::Remove(this);
    PlayerBase::OnDisable();
    // Both events are shared by all controllers. Without these removals a disabled teammate would
    // still react to the user's stick and buttons.
    Joystick::onJoystickAction.RemoveAll(this);
    GamePlayEvents::onGamePlayButtonClick.RemoveAll(this);
    ShowMarkers(false);
}

void PlayerControllerV3::OnUpdate() {
    PlayerBase::OnUpdate();
    if (!arrow || !IsJoystickHeld()) return;
    const Vec3 heading = JoystickHeading();
    if (glm::length(heading) > kLeastArrowPush) arrow->SetRotation(LookRotation(heading));
}

void PlayerControllerV3::InitCharacter(bool forceChangeState, bool enableAllPowerups) {
    PlayerBase::InitCharacter(forceChangeState, enableAllPowerups);
    // The shadow belongs to the scene, not to the character, so it is found by name. A scene
    // without it, or a shadow without a follower, is accepted.
    const Ref<Object> shadow = Scenes::FindObject("PlayerShadow");
    if (const auto follower = shadow ? shadow->Get<ObjectFollower>() : nullptr) follower->SetFollowerObject(Self());
}

void PlayerControllerV3::BeginGame() {
    // Until this is set, OnGamePlayUIButtonClick drops every press.
    hasGameStarted = true;
    if (!variableJoystick) variableJoystick = Scenes::Find<VariableJoystick>(Search::All);
    ShowMarkers(true);
    CheckJoystick();
    SetBlockerForAI(false);
}

void PlayerControllerV3::EndGame(bool winState) {
    PlayerBase::EndGame(winState);
    ShowMarkers(false);
}

void PlayerControllerV3::ResetGame() {
    PlayerBase::ResetGame();
    // This comes after the base reset, so that the arrow takes up whatever facing that leaves.
    FixArrowReset();
    StopIdleTracking();
}

void PlayerControllerV3::OnGamePlayUIButtonClick(ButtonType type) {
    if (!hasGameStarted) return;
    switch (type) {
        // The names cross here: the Dash button tackles, and PowerDash is the one that dashes.
        case ButtonType::Dash: return PerformTackle(MainApplication::Hub());
        case ButtonType::PowerDash: return PerformDash(MainApplication::Hub(), false, false);
        case ButtonType::TPower: return ActivatePowerup(PowerupType::TELEPORT, true);
        case ButtonType::SPower: return ActivatePowerup(PowerupType::SHIELD, true);
        case ButtonType::GPower: return ActivatePowerup(PowerupType::GOALKEEPER, true);
        case ButtonType::Pass: return onPerformPlayerPass.Raise();
        case ButtonType::Switch: return onPerformPlayerSwitch.Raise();
        case ButtonType::Boost: return;  // It comes through the match controller.
    }
}

// ---- After an action, the stick takes over again

void PlayerControllerV3::AcquireBallForDribble(Ref<Object> target) {
    PlayerBase::AcquireBallForDribble(target);
    onAcquireBallFromPressureSuccessfully.Raise();
}

void PlayerControllerV3::ForceStopPlayerAndReleaseBall() {
    PlayerBase::ForceStopPlayerAndReleaseBall();
    // The handler is told of a release even if the finger is still down, so the stop is not undone
    // by a press it still believes in.
    ForceJoystickRelease();
}

void PlayerControllerV3::OnDashComplete() {
    PlayerBase::OnDashComplete();
    onDashEnded.Raise();
    CheckJoystick();
}

void PlayerControllerV3::OnTackleEnded() {
    PlayerBase::OnTackleEnded();
    // A tackle can also end without the ball, so possession is checked after the base step and
    // before the event goes out.
    if (HasBall()) onAcquireBallFromTackleSuccessfully.Raise();
    CheckJoystick();
}

void PlayerControllerV3::OnShootComplete() {
    PlayerBase::OnShootComplete();
    ReturnToIdle();
    CheckJoystick();
}

void PlayerControllerV3::OnPassCompleted() {
    PlayerBase::OnPassCompleted();
    ReturnToIdle();
    // Listeners find the character already idle, and whatever they change is in place before the
    // stick is read.
    onPassCompletedSuccessfully.Raise();
    CheckJoystick();
}

/// A shot that rebounds can be back at the foot before the kick is over.
void PlayerControllerV3::ReturnToIdle() {
    // The method ends in an idle state either way. A held stick only adds a step through RUNNING;
    // the lasting choice is left to the CheckJoystick call that follows in both callers.
    if (IsJoystickHeld()) ChangePlayerState(RUNNING);
    ChangePlayerState(IdleState(HasBall()));
}

void PlayerControllerV3::OnBlockEnded() {
    // The flag says that he has the ball while the state says that he does not. HasBall() decides:
    // if true, the state is corrected, and if false, the flag is cleared and IDLE stands.
    if (mPlayerHasBall && IsIn(IDLE)) {
        XDebug::LogError("Some issue with block end as the player has reached to a wrong state combinations!!",
                         Mask::Player);
        mPlayerHasBall = HasBall();
        if (mPlayerHasBall) ChangePlayerState(IDLE_WITH_BALL);
    }
    CheckJoystick();
}

void PlayerControllerV3::PowerBoostSequenceComplete() {
    // A stick held all through the sequence sends no new press, so one is handed to the handler
    // here.
    if (IsJoystickHeld()) Joystick_onJoystickAction(true);
}

void PlayerControllerV3::OnPowerupActivated(PowerupType type) {
    PlayerBase::OnPowerupActivated(type);
    if (type == PowerupType::TELEPORT) SetBlockerForAI(false);
}

void PlayerControllerV3::OnPowerupDeactivated(PowerupType type) {
    PlayerBase::OnPowerupDeactivated(type);
    CheckJoystick();
}

// ---- Stats and stamina

void PlayerControllerV3::ApplyStats(float dashImpact, float shootImpact, float speedImpact,
                                    Ref<GamePlayUIController> gamePlayUIController, Shared<PlayerData> maxData,
                                    Shared<PlayerData> minData) {
    XDebug::Log(GetDebugTag() + Format(" Local Customization Stats Dash <color=white>{0}</color> "
                                       "Shoot <color=white>{1}</color> Speed <color=white>{2}</color>",
                                       dashImpact, shootImpact, speedImpact),
                Mask::Player);
    const StatImpacts impacts{dashImpact, shootImpact, speedImpact};
    // The present tuning is dereferenced, so it must exist before this call. It is then replaced
    // by the result, so a second call without minData and maxData raises values that are already
    // raised.
    m_PlayerData = impacts.Apply(*m_PlayerData, gamePlayUIController, maxData, minData);
    stamina = 1;
}

void PlayerControllerV3::StartStaminaRecovery() {
    // Two routines at once would each add to the stamina and double the rate.
    StopStaminaRecovery();
    co_StaminaRecovery = StartRoutine(RecoverStamina());
}

void PlayerControllerV3::StopStaminaRecovery() {
    std::exchange(co_StaminaRecovery, {}).Stop();
}

Routine PlayerControllerV3::RecoverStamina() {
    while (stamina < 1) {
        // The sum is not clamped: from 0.99, a frame of 0.1 seconds ends at 1.0245. Test for a
        // full reserve with >= 1, not with equality.
        stamina += Time::Delta() * staminaRecovery;
        co_await NextFrame();
    }
}

// ---- What others see of it

void PlayerControllerV3::SetBlockerForAI(bool enable) {
    // The agent is switched off for either value; only the obstacle follows the argument.
    if (const auto agent = Self()->Get<NavAgent>()) agent->SetEnabled(false);
    if (const auto obstacle = Self()->Get<NavObstacle>()) obstacle->SetEnabled(enable);
}

void PlayerControllerV3::SetNavmeshInfluenceArea(float radius) {
    if (const auto obstacle = Self()->Get<NavObstacle>()) obstacle->SetSize({radius, 1, radius});
}

void PlayerControllerV3::FixArrowReset() {
    if (arrow) arrow->SetRotation(LookRotation(Self()->Forward()));
}

void PlayerControllerV3::SetAlert(bool status) {
    if (m_PlayerAlert) m_PlayerAlert->SetActive(status);
}

void PlayerControllerV3::ShowMarkers(bool shown) {
    if (arrow) arrow->SetActive(shown);
    SetAlert(shown);
}

}  // namespace strivix
