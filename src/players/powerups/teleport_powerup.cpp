/*
 * Swaps two characters by tweening each below the pitch, shifting it sideways there and raising it
 * where the other stood. Activate notes the pair, the per-frame update starts the Swap routine
 * after the warm-up, and Swap launches one Travel per character. Finish stops the routine and both
 * tweens and then places the bodies itself, so an interrupted swap leaves nobody underground.
 */
#include "players/powerups/teleport_powerup.h"

#include "app/utilities/x_debug.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "players/player_base.h"

namespace strivix {

namespace {

constexpr int kVertical = 1;
constexpr float kDepth = -2.5f;
constexpr float kPatience = 0.1f;  ///< Seconds that it waits for the ball to be let go.

Vec3 OnGround(Vec3 point) {
    return {point.x, PlayerBase::kGroundHeight, point.z};
}

/// Under the pitch a body must neither fall nor be pushed back up.
void SetBuried(Ref<Object> traveller, bool buried) {
    const Ref<RigidBody> body = traveller->Get<RigidBody>();
    body->SetKinematic(buried);
    if (!buried) body->SetVelocity({});
}

}  // namespace

ENGINE_COMPONENT(TeleportPowerup);

void TeleportPowerup::Describe(Description& description) {
    Powerup::Describe(description);
    ENGINE_FIELDS(description, drowningEase, emergingEase);
}

void TeleportPowerup::Activate(Ref<PlayerBase> thisPlayer, Ref<PlayerBase> opponentPlayer) {
    own.object = thisPlayer->Self();
    opponent.object = opponentPlayer->Self();
    // Once a swap has started, the bodies may be underground or displaced, so a repeated call must
    // not note their positions.
    if (!isTeleportExecuted) NoteOrigins();
    Powerup::Activate();
}

void TeleportPowerup::NoteOrigins() {
    own.origin = OnGround(own.object->Position());
    opponent.origin = OnGround(opponent.object->Position());
}

void TeleportPowerup::OnActivatedUpdate() {
    // The flag is exchanged only after the warm-up test passes, so the first later frame starts
    // the swap and the rest return here.
    if (Elapsed() <= warmupTime || std::exchange(isTeleportExecuted, true)) return;
    _teleportExecution = StartRoutine(Swap());
}

Routine TeleportPowerup::Swap() {
    const Ref<BallControllerV2> ball = Scenes::Find<BallControllerV2>();
    // At 0.05 s a frame this waits two frames at most; the swap then goes ahead even with the ball
    // still held.
    for (float waited = 0; ball->IsAcquired() && waited < kPatience; waited += Time::Delta()) co_await NextFrame();
    if (ball->IsAcquired()) {
        XDebug::LogError("There is some issue in releasing the ball. Please check release ball code!!", Mask::Game);
    }
    Tweens::KillOn(ball->Self());
    co_await EndOfFrame();
    // Both may have moved since Activate. Both origins must be read before either Travel starts.
    NoteOrigins();
    Travel(own.object, opponent.origin, teleportTweener1());
    Travel(opponent.object, own.origin, teleportTweener2());
}

void TeleportPowerup::Travel(Ref<Object> traveller, Vec3 destination, std::string tweenId) {
    const float drowningTime = duration / 2;
    // Captures copies, because it runs after Travel has returned.
    const auto emerge = [=, this] {
        traveller->SetPosition({destination.x, kDepth, destination.z});
        Tweens::MoveAxis(traveller, kVertical, destination.y, drowningTime).SetEase(emergingEase).SetId(tweenId);
    };
    // Stays in force through the rise as well; Finish is what lifts it.
    SetBuried(traveller, true);
    Tweens::MoveAxis(traveller, kVertical, kDepth, drowningTime)
        .SetEase(drowningEase)
        .SetId(tweenId)
        .OnComplete({this, emerge});
}

void TeleportPowerup::Finish(bool swapped) {
    // Everything that could still move a body stops before the bodies are placed.
    _teleportExecution.Stop();
    Tweens::Kill(teleportTweener1());
    Tweens::Kill(teleportTweener2());
    // With own at x 2 and the opponent at x 8, a completed swap puts own at 8 and a forced end
    // puts it back at 2.
    if (swapped) std::swap(own.origin, opponent.origin);
    // Emptying both members makes a second Finish, or one without Activate, move nobody.
    for (const Traveller& traveller : {std::exchange(own, {}), std::exchange(opponent, {})}) {
        if (!traveller.object) continue;
        traveller.object->SetPosition(traveller.origin);
        SetBuried(traveller.object, false);
    }
    isTeleportExecuted = false;
}

}  // namespace strivix
