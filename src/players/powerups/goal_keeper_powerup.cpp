/*
 * Spawns a keeper that shuttles between two nodes of the level structure until the power-up ends.
 * Activate stores its inputs, and the base class then calls OnActivate, which starts the patrol
 * and, if asked, listens for contacts. A ball that hits the keeper is sent back weakened. A fast
 * power shot also starts the knock-out, whose end deactivates the power-up and so removes the
 * keeper.
 */
#include "players/powerups/goal_keeper_powerup.h"

#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/collision_broadcast.h"
#include "players/player_current_state.h"

namespace strivix {

namespace {

constexpr float kMidfieldX = 4;
constexpr float kKnockOutSpeed = 2;  ///< A power shot that has slowed to this is only parried.
constexpr float kKnockOutSeconds = 0.5f;
constexpr float kHurriedShare = 0.9f;  ///< Of the time left, when there is too little for the whole knock-out.
constexpr Vec3 kKnockedOutAngles{0, 180, 0};
constexpr float kParryStrength = 0.6f;

}  // namespace

ENGINE_COMPONENT(GoalKeeperPowerup);

void GoalKeeperPowerup::Describe(Description& description) {
    Powerup::Describe(description);
    ENGINE_FIELDS(description, goalkeeperPrefab, movementCycleDuration);
}

void GoalKeeperPowerup::Activate(IControllerManager*, Ref<AI_Level_Structure> levelStructure,
                                 bool destroyWithCollision) {
    // Both fields are set first, because the base call runs OnActivate at once and that reads
    // them.
    currentLevelStructure = levelStructure;
    shouldDestroyWithCollision = destroyWithCollision;
    Powerup::Activate();
}

void GoalKeeperPowerup::OnActivate() {
    const Vec3 from = currentLevelStructure->getBestBottomNodeTowardsFieldCenterFromLeve21Nodes()->Position();
    const Vec3 to = currentLevelStructure->getBestTopNodeTowardsFieldCenterFromLevel2Nodes()->Position();
    XDebug::Log(Format("Goalkeeper powerup activated on position {0} with target movement to {1}",
                       PlayerCurrentState::ConvertVectorToString(from), PlayerCurrentState::ConvertVectorToString(to)),
                Mask::Game);
    // The sign turns the keeper towards midfield: from x = 10 the factor is -6, from x = -2 it is
    // 6.
    goalKeeperInstance = Instantiate(goalkeeperPrefab, from, LookRotation(kRight * (kMidfieldX - from.x)));
    Tweens::Move(goalKeeperInstance, to, movementCycleDuration)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Loop::Yoyo);
    if (!shouldDestroyWithCollision) return;
    const auto relay = goalKeeperInstance->GetInChildren<Collider>()->Self()->Add<CollisionBroadcast>();
    relay->OnCollision_Enter.Add(this, &GoalKeeperPowerup::OnKeeperHit);
}

void GoalKeeperPowerup::RemoveKeeper() {
    if (!goalKeeperInstance) return;
    // The patrol loops forever, so it is ended before its object goes.
    Tweens::KillOn(goalKeeperInstance);
    // The field is emptied here, so OnDestroy after OnDeactivate finds nothing left to remove.
    std::exchange(goalKeeperInstance, {})->Destroy();
}

void GoalKeeperPowerup::OnKeeperHit(Ref<Collider> source, const Contact& contact) {
    const Ref<BallControllerV2> ball = contact.otherObject->Get<BallControllerV2>();
    if (!ball || !goalKeeperInstance) return;
    if (glm::length(contact.relativeVelocity) > kKnockOutSpeed && ball->IsBallShotWithPower()) KnockOut(source);
    // A head-on relative velocity of 10 is cut to 6 and comes back along the normal.
    ball->Shoot(glm::reflect(kParryStrength * contact.relativeVelocity, contact.normal));
}

void GoalKeeperPowerup::KnockOut(Ref<Collider> keeperCollider) {
    Tweens::KillOn(goalKeeperInstance);
    // The keeper cannot be hit again while he turns.
    keeperCollider->SetEnabled(false);
    // The turn has to finish before the timer removes the keeper: with 0.3 seconds left it takes
    // 0.27, with 2 left it takes 0.5.
    const float seconds = Remaining() < kKnockOutSeconds ? Remaining() * kHurriedShare : kKnockOutSeconds;
    Tweens::Rotate(goalKeeperInstance, kKnockedOutAngles, seconds).OnComplete({this, &Powerup::Deactivate});
}

}  // namespace strivix
