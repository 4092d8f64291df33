#pragma once

#include "players/powerups/powerup.h"

namespace engine {
struct Contact;
}  // namespace engine

namespace strivix {

class AI_Level_Structure;
class IControllerManager;

/// Puts a keeper on patrol in front of the goal that a node map attacks.
class GoalKeeperPowerup final : public Powerup {
public:
    GoalKeeperPowerup() : Powerup(PowerupType::GOALKEEPER) {}

    /// With `destroyWithCollision` the keeper parries the ball, and a power shot knocks him out.
    void Activate(IControllerManager* controllerManager, Ref<AI_Level_Structure> levelStructure,
                  bool destroyWithCollision);

    void Describe(Description& description) override;

private:
    void OnActivate() override;
    void OnDeactivate() override { RemoveKeeper(); }
    void OnDestroy() override { RemoveKeeper(); }

    void RemoveKeeper();
    void OnKeeperHit(Ref<Collider> source, const Contact& contact);
    void KnockOut(Ref<Collider> keeperCollider);

    Template goalkeeperPrefab = "Goalkeeper";
    float movementCycleDuration = 1;  ///< Seconds from post to post.
    bool shouldDestroyWithCollision = true;
    Ref<AI_Level_Structure> currentLevelStructure;
    Ref<Object> goalKeeperInstance;
};

}  // namespace strivix
