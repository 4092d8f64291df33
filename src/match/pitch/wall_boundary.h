#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/version_watch.h"
#include "players/game_play_events.h"

namespace strivix {

/// A wall of the pitch. It reports the ball through its trigger and its solid collider alike. The live walls are in
/// `LiveList<WallBoundary>`.
class WallBoundary final : public Component, public ContactListener {
public:
    GameplayEventBoolean onWallCollidedWithBall;      ///< (isNormalWall)
    GameplayEventBoolean onWallCollisionExit;         ///< The ball has left the trigger.
    GameplayEventPlayer onCharacterCollidedWithWall;  ///< In every step of the contact.

    bool isNormalWall = false;  ///< The ball plays on off a normal wall; any other ends the play.

    void Describe(Description& description) override;

    /// Its object's colliders, kept until the object gains, loses, enables or disables a component.
    const std::vector<Ref<Collider>>& Colliders();

private:
    bool HearsTriggersOf(const Collider& own) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    std::vector<Ref<Collider>> colliders_;
    LineWatch collidersLine_;
};

}  // namespace strivix
