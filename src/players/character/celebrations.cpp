/*
 * Puts a character into its winning or losing pose, passes the news on to its teammates, and tells
 * who leads the match. Both outcomes go through BeginCelebrating, which ends whatever the
 * character was doing; a winner then also turns and may run before it stands. The first character
 * told clears its allies' own lists and calls them with the flag off, so the signal goes one step
 * and stops. The score questions all rest on Lead, whose sign gives the answer.
 */
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "match/data/player_data.h"
#include "match/game_controller.h"
#include "players/ai/ally_behaviour.h"
#include "players/celebration_animation_data.h"
#include "players/player_base.h"

namespace strivix {

namespace {

constexpr Vec3 kCelebrationPoint{3.91f, 0.58f, 0.59f};
constexpr int kLongestStandingCelebration = 5;  ///< Frames.

}  // namespace

// Despite its name, filterAllies set to true is what passes the celebration on to the allies.
void PlayerBase::StartWinCelebration(int motionEndSample, std::string celebrateTrigger, bool filterAllies) {
    Celebrate(motionEndSample, celebrateTrigger);
    if (!filterAllies) return;
    XDebug::Log(Name() + ": Sending win celebration signal to allies", Mask::Game);
    for (const Ref<AllyBehaviour>& ally : DismissAllies()) {
        ally->StartWinCelebration(motionEndSample, celebrateTrigger, false);
    }
}

void PlayerBase::StartRandomWinCelebration(Shared<CelebrationAnimationData> celebrationData, bool filterAllies) {
    const std::vector<CelebrationData>& choices = celebrationData->data;
    // An empty list makes at() throw, so the data must hold at least one celebration.
    const CelebrationData& choice = choices.at(Random().Range(0, static_cast<int>(choices.size())));
    Celebrate(choice.motionEndSample, choice.transitionName);
    if (!filterAllies) return;
    XDebug::Log(Name() + ": Sending win celebration signal to allies", Mask::Game);
    // The allies get the whole list and draw for themselves, so teammates may celebrate
    // differently.
    for (const Ref<AllyBehaviour>& ally : DismissAllies()) ally->StartRandomWinCelebration(celebrationData, false);
}

void PlayerBase::StartLoseState(bool filterAllies) {
    BeginCelebrating(looseState);
    // The loser's animation plays where it stands: left as it was, the speed would carry it on through the animation,
    // since the character is still in play.
    m_Speed = 0;
    m_Rigidbody->SetVelocity({});
    if (!filterAllies) return;
    for (const Ref<AllyBehaviour>& ally : DismissAllies()) ally->StartLoseState(false);
}

// The stops come before the state change because StopDash and ForceStopPass leave the character
// IDLE, which would overwrite CELEBRATING.
void PlayerBase::BeginCelebrating(std::string_view trigger) {
    if (HasBall()) ReleaseBall(true);
    if (IsPerformingDash()) StopDash();
    StopKicking();
    ChangePlayerState(PlayerState::CELEBRATING);
    m_Animator->SetTrigger(trigger);
}

void PlayerBase::Celebrate(int motionEndSample, std::string_view trigger) {
    XDebug::Log(Name() + ": Staring win animation..", Mask::Game);
    BeginCelebrating(trigger);
    // Stops OnFixedUpdate from driving the body by m_Speed, which would overwrite the velocity
    // that the run sets below.
    hasGameStarted = false;
    m_Speed = 0;
    const Vec3 heading = Normalized(Flat(kCelebrationPoint - Position()));
    Self()->SetRotation(LookRotation(heading));

    const auto run = [this, heading] { m_Rigidbody->SetVelocity(heading * m_PlayerData->velocityWithBall); };
    const auto stand = [this] { m_Rigidbody->SetVelocity({}); };
    // A celebration of 5 frames or fewer has no run at all; one of 6 runs for 6 frames' time and
    // then stands.
    if (motionEndSample <= kLongestStandingCelebration) return stand();
    Tweens::Delay(motionEndSample / kFramesPerSecond, {this, stand}).OnUpdate({this, run});
}

/// The teammates, each relieved of its own, so that the news travels no further.
PlayerBase::Allies PlayerBase::DismissAllies() {
    const Allies others = OtherAllies();
    for (const Ref<AllyBehaviour>& ally : others) ally->ClearAllies();
    return others;
}

bool PlayerBase::IsAIWinning() {
    // At 2-3 the lead is -1 and the computer is winning. A draw makes both this and
    // IsPlayerWinning false.
    return Lead() < 0;
}

bool PlayerBase::IsPlayerWinning() {
    return Lead() > 0;
}

/// The user's goals less the computer's.
int PlayerBase::Lead() {
    // The last game seen is kept, so the score can still be read once the controller is gone. With
    // no game yet the lead is 0.
    if (GameController::instance) currentGame = GameController::instance->currentGame;
    return currentGame ? currentGame->playerGoals - currentGame->aiGoals : 0;
}

}  // namespace strivix
