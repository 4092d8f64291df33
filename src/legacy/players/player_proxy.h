#pragma once

#include "app/common.h"

namespace strivix {

class PlayerControllerV2;

/// Moves its own object in either way the earlier user's character moves: along its forward axis, or by its body's
/// velocity. A scene script drives it.
class PlayerProxy final : public Component {
public:
    void Register(Ref<PlayerControllerV2> playerController) { this->playerController = playerController; }
    /// No boost and no animation.
    void MoveUsingTranslate(float speed);
    /// All three components, the vertical one too.
    void MoveWithPhysics(Vec3 speed);

    Ref<PlayerControllerV2> Registered() const { return playerController; }

private:
    void OnCreate() override;

    Ref<RigidBody> m_Rigidbody;
    Ref<PlayerControllerV2> playerController;
};

}  // namespace strivix
