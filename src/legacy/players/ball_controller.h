#pragma once

#include "app/common.h"

namespace strivix {

struct BallData;

/// The first ball: it bounces in front of the foot of whoever dribbles it, freezes where it is when the dribble
/// stops, and is freed when a character lets it go. It hears only the match's event bus.
class BallController final : public Component {
public:
    Shared<BallData> ballData;  ///< Of it, `pingPongSpeed` and `dribbleDistance`.

    /// Waits, then frees the ball and kicks it.
    Routine AddForceWithDelay(Vec3 force, float delay);

    bool IsDribbled() const { return co_dribbleRoutine.IsRunning(); }
    /// How far in front of the foot the running dribble holds it.
    float DribbleDistance() const { return distance; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A shot only ends the dribble: it applies no force.
    void Shoot(Vec3 force, bool animDelay, bool isPlayer);
    void Dribble(bool enabled, Ref<Object> footPos);
    void OnRelease(bool force);
    Routine PingPong(Ref<Object> footpos);

    Ref<RigidBody> mRigidbody;
    Routine co_dribbleRoutine;
    float rotationSpeed = 30;
    float distance = 0;
    bool isPing = true;
};

}  // namespace strivix
