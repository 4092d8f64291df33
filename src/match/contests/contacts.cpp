// Who wins the ball.

#include "match/contests/contacts.h"

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/ai/decision_controller.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PlayerState;

namespace {

// PressTheUser does nothing at this gap or nearer: 0.2 leaves the AI alone, 0.25 sets it on the
// user.
constexpr float kLeastPressingGap = 0.2f;
constexpr float kAIReach = 1.5f;
constexpr int kMaxLevel = 50;

}  // namespace

// ---- The user's foot

void Contacts::OnPlayerCollidedWithBall() {
    const Ref<PlayerControllerV3> user = match.player;
    if (user->HasBall() || user->IsIn(STUN, POWERUP, SHOOTING, PASS)) return;
    if (match.ai->HasBall() && match.ai->IsShieldActivated()) return;
    // The user does not hold the ball at this point, so an acquired ball is somebody else's. A
    // ball that the AI is just shooting or passing is contested too, even if it already counts as
    // free.
    const bool contested = match.ball->IsAcquired() || match.ai->IsIn(SHOOTING, PASS);
    if (contested && !UserWinsContest()) return;

    user->AcquireBallForDribble(match.ball->Self());
    user->SetBlockerForAI(false);
    // An AI stunned by the contest is skipped here, since UserWinsContest has already handed
    // PressTheUser to that stun.
    if (!match.ai->IsStunned()) PressTheUser();
    if (!user->IsShieldActivated()) match.ai->EnhanceAI(match.ai->aiData()->AIEnhancePercentage, true);
}

/// Whoever loses is stunned, unless the touch was no challenge at all.
bool Contacts::UserWinsContest() {
    const Ref<PlayerControllerV3> user = match.player;
    const Ref<AIBehaviourV3> ai = match.ai;
    // Unless auto-capture is on, the user has to be tackling while the AI is not. Failing that,
    // the touch ends here with nobody stunned.
    if (!match.keepAutoCaptureBallFromOpponent && (!user->IsTackling() || ai->IsTackling())) return false;

    const Level& level = *match.currentLevel;
    const bool isDrawnFor = level.probabilityBallTackleAllowed && !ai->IsShooting();
    // The draw comes last, so it is made just for a touch that would otherwise win. A result of 1
    // turns it into a loss and stuns the user; an AI in the middle of a shot skips the draw.
    if (isDrawnFor && match.decision->getOutput(level.levelNo, {0, 1}, kMaxLevel) == 1) {
        user->Stun(true, {}, false, match.controllerManager, false);
        return false;
    }
    const bool dashing = user->IsPerformingDash();
    ai->Stun(false, {this, &Contacts::PressTheUser}, !dashing, match.controllerManager, dashing);
    return true;
}

void Contacts::PressTheUser() {
    if (match.ai->distanceFromPlayer() <= kLeastPressingGap) return;
    match.ai->ActivateParallelAttack(match.player, match.currentPlayerLevelStructure->Goal);
}

// ---- The AI's foot

void Contacts::OnAICollidedWithBall() {
    const Ref<AIBehaviourV3> ai = match.ai;
    if (ai->IsIn(STUN, DASH)) {
        XDebug::Log(ai->IsStunned()
                        ? "[Game Controller]: AI collision detected with ball but cannot acquire because it "
                          "is in STUN state"
                        : "[Game Controller]: AI is performing dash, will skip acquiring ball",
                    Mask::AI);
        return;
    }
    if (ai->distanceFromBall() > kAIReach) return;
    if (ai->HasBall()) {
        XDebug::LogError("[AI]: Collided with ball even if ball is acquired", Mask::AI);
        return match.ball->IgnoreCollision(true);
    }
    // AIWinsContest can stun either side, so it has to be tested last: it must not run during the
    // AI's own shot or pass, nor for a free ball, which the AI takes without a contest.
    if (ai->IsIn(SHOOTING, PASS) || (match.ball->IsAcquired() && !AIWinsContest())) return;

    AIDirector& director = match.Play().director;
    director.ProcessAIBallAcquire();
    match.player->SetBlockerForAI(true);
    if (!ai->IsTackling()) director.CheckIfAICanApplyBoostAfterAcquiringBall();
}

/// A shield protects the ball only while its bearer keeps moving.
bool Contacts::AIWinsContest() {
    const Ref<PlayerControllerV3> user = match.player;
    const bool shielded = user->IsShieldActivated();
    if (shielded && !user->IsIdleWithBall()) return false;
    XDebug::Log("[AI]: Ball is acquired by player..stunning player", Mask::AI);

    // Without auto-capture a tackling user beats the AI, which is stunned. Otherwise the AI needs
    // a wall: its own recent touch of one, or the director's word that walls are near. Away from
    // walls the user keeps the ball and nobody is stunned.
    if (!match.keepAutoCaptureBallFromOpponent) {
        if (user->IsTackling()) {
            match.ai->Stun(false, {}, false, nullptr, true);
            return false;
        }
        if (!aiAlongWall() && !match.Play().director.IsAINearToWalls()) return false;
    }
    // A shielded user gets this far by standing idle with the ball. Its stun carries no follow-up,
    // so the timed blocker is arranged just for an unshielded one.
    user->Stun(false, shielded ? Action() : Action(this, &Contacts::BlockAIAfterStun), false, match.controllerManager,
               false);
    return true;
}

void Contacts::BlockAIAfterStun() {
    match.player->SetBlockerForAI(true);
    // The character is captured now, so the blocker comes off the one it was put on, even if the
    // user leads with another by then. The AI is looked up when the delay ends: if it holds the
    // ball, the blocker stays.
    const auto lift = [this, user = match.player] {
        if (!match.ai->HasBall()) user->SetBlockerForAI(false);
    };
    GeneralUtilities::setDelay(match.player->m_PlayerData->stunTime, {this, lift});
}

// ---- Dashes and hazards

void Contacts::Player_onBallCollidedWhileDash() {
    if (DashFreesBallFrom(match.ai)) KnockBallOn(match.player, true);
}

void Contacts::Ai_onBallCollidedWhileDash() {
    if (DashFreesBallFrom(match.player)) KnockBallOn(match.ai, false);
}

// Answers whether the dasher may knock the ball on. A rival without the ball is left standing, a
// shielded holder keeps the ball, and any other holder is knocked down first.
bool Contacts::DashFreesBallFrom(Ref<PlayerBase> rival) {
    if (!rival->HasBall()) return true;
    if (rival->IsShieldActivated()) return false;
    KnockDown(rival);
    return true;
}

void Contacts::KnockDown(Ref<PlayerBase> character) {
    character->Stun(true, {}, true, match.controllerManager, true);
}

void Contacts::KnockBallOn(Ref<PlayerBase> dasher, bool isPlayer) {
    const PlayerData& data = *dasher->m_PlayerData;
    const float lift = glm::radians(data.normalShootAngle);
    // Tilts the heading up by the shooting angle: 30 degrees gives 0.87 forward and 0.5 up.
    // Normalizing it makes the length of the force equal to normalShootSpeed.
    const Vec3 heading = dasher->Self()->Forward() * std::cos(lift) + dasher->Self()->Up() * std::sin(lift);
    match.ball->Shoot(Normalized(heading) * data.normalShootSpeed, true, isPlayer);
}

/// It is the side's leader who falls, whichever of its characters was hit.
void Contacts::MiniEventController_OnHitWithObject(Ref<Object> hit) {
    // A user in the middle of a powerup makes the hazard harmless to both sides, as this return
    // comes before the test of who was hit.
    if (!match.Play().IsRunning() || match.player->IsPerformingPowerup()) return;
    if (hit->Get<PlayerControllerV3>()) {
        if (match.player->IsStunned() || match.player->IsShieldActivated()) return;
        XDebug::Log("[Game Controller]: ME hit player.. Stunning player..", Mask::Game);
        KnockDown(match.player);
    } else if (hit->Get<AIBehaviourV3>()) {
        XDebug::Log("[Game Controller]: ME hit AI.. Stunning AI..", Mask::Game);
        KnockDown(match.ai);
    }
}

}  // namespace strivix
