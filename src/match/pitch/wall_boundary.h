#pragma once

#include "engine/physics/contact.h"
#include "players/game_play_events.h"

namespace strivix {

/// A wall of the pitch. It reports the ball through its trigger and its solid collider alike.
class WallBoundary final : public Component, public ContactListener {
public:
    GameplayEventBoolean onWallCollidedWithBall;      ///< (isNormalWall)
    GameplayEventBoolean onWallCollisionExit;         ///< The ball has left the trigger.
    GameplayEventPlayer onCharacterCollidedWithWall;  ///< In every step of the contact.

    bool isNormalWall = false;  ///< The ball plays on off a normal wall; any other ends the play.

    void Describe(Description& description) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
};

}  // namespace strivix
