/*
 * Hands one step's touches to Bullet's constraint solver and writes the outcome back into the
 * bodies' motions. Solve first adds each touch to the Problem, which loads a body when a touch
 * first names it and turns the touch into a manifold of one point. One call then solves them all
 * together, and the dynamic bodies get their new position, velocity and spin. Last, the touches
 * with scenery are gone through again, to correct what the solver left moving into a wall. The
 * pools of Bullet objects outlive the call; the lists that point into them do not.
 */
#include "engine/physics/contact_solver.h"

#include <deque>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet_math.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Slower hits do not bounce. The floor's limit is higher, or gravity would keep a ball hopping for ever.
constexpr float kLeastWallBounce = 0.5f;
constexpr float kLeastFloorBounce = 2;
/// One solve undoes this share of an overlap, counted up to a depth, so that it cannot push a ball through a wall.
constexpr float kRecovery = 0.4f;
constexpr float kMaxDepth = 0.1f;
constexpr float kOverwhelmingMass = 10;  ///< Times the other's.
// Bullet stops iterating early once its remaining error falls to this.
constexpr float kSolvedResidual = 1e-10f;

float Combined(float a, float b, Combine how) {
    switch (how) {
        case Combine::Average: return (a + b) / 2;
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
    }
    return a;
}

bool Travels(const Fixture& fixture) {
    return fixture.dynamic && fixture.mover->IsTravelling();
}

float FrictionOf(const Touchpoint& touch) {
    // A dynamic body that is travelling to a target slides without friction, whichever side of the
    // touch it is on.
    if (Travels(*touch.first) || Travels(*touch.second)) return 0;
    const Surface& a = touch.first->collider->GetSurface();
    const Surface& b = touch.second->collider->GetSurface();
    // The larger enum value is the later rule: 0.6 with Average against 0.2 with Minimum gives
    // 0.2.
    return Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
}

float BounceOf(const Touchpoint& touch) {
    // The limit rises with the slope of the normal: 0.5 at a wall, 2 at a floor or ceiling, about
    // 1.56 at 45 degrees.
    if (touch.ClosingSpeed() < Lerp(kLeastWallBounce, kLeastFloorBounce, std::abs(touch.normal.y))) return 0;
    const Surface& a = touch.first->collider->GetSurface();
    const Surface& b = touch.second->collider->GetSurface();
    return Clamp01(Combined(a.bounce, b.bounce, std::max(a.bounceCombine, b.bounceCombine)));
}

btManifoldPoint PointOf(const Touchpoint& touch) {
    const float bounce = BounceOf(touch);
    // The solver takes a gap as room to move into, and out of the bounce.
    const float gap = std::clamp(touch.gap, -kMaxDepth, bounce > 0 ? 0 : kContactSkin);
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet<btVector3>(touch.normal), gap);
    // The normal points from the second to the first, as Bullet wants it from B to A, so the
    // first's point lies the gap further along it.
    point.m_positionWorldOnA = ToBullet<btVector3>(touch.point + touch.normal * touch.gap);
    point.m_positionWorldOnB = ToBullet<btVector3>(touch.point);
    point.m_combinedFriction = FrictionOf(touch);
    point.m_combinedRestitution = bounce;
    return point;
}

void Load(const Motion& motion, bool dynamic, btRigidBody& body) {
    // With no free axis left, a dynamic body is as immovable as a kinematic one.
    const bool immovable = !dynamic || motion.freePosition + motion.freeRotation == Vec3{};
    const float mass = immovable ? 0 : motion.mass;
    body.setMassProps(mass, ToBullet<btVector3>(motion.unitInertia * mass));
    // This has to follow setMassProps, which marks a body of mass 0 as static. Bullet takes a
    // static body to be at rest, but lets the velocity of a kinematic one push others.
    body.setCollisionFlags(immovable ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    body.setFlags(0);  // No gyroscopic forces.
    body.setWorldTransform(ToBullet<btTransform>(motion.pose));
    body.setLinearFactor(ToBullet<btVector3>(motion.freePosition));
    body.setAngularFactor(ToBullet<btVector3>(motion.freeRotation));
    body.setLinearVelocity(ToBullet<btVector3>(motion.velocity));
    body.setAngularVelocity(ToBullet<btVector3>(motion.spin));
    // Comes last, as the world inertia is worked out from the mass and the rotation set above.
    body.updateInertiaTensor();
}

// Rotation is not copied: any turn that easing an overlap gave the Bullet body is dropped.
void Store(const btRigidBody& body, Motion& motion) {
    motion.pose.position = FromBullet(body.getWorldTransform().getOrigin());
    motion.velocity = FromBullet(body.getLinearVelocity());
    motion.spin = FromBullet(body.getAngularVelocity());
}

/// The solver gives up on a ball that a heavy body squeezes against a wall. The wall has the last word.
void KeepOutOfScenery(Touchpoint touch) {
    Motion& motion = *touch.first->mover;
    // How far the shape has moved since the touch was found, by the solver and by corrections for
    // earlier touches.
    const Vec3 pushed = touch.first->local.PlacedAt(motion.pose).center - touch.first->shape.center;
    touch.point += pushed;
    // A gap may be closed within one step, but no faster; at no gap, any closing speed is excess.
    const float excess = touch.ClosingSpeed() - std::max(touch.gap, 0.0f) / Time::kFixedDelta;
    if (excess > 0) motion.velocity += touch.normal * excess;

    // At a gap of -0.05 the solver should have undone 0.02, leaving 0.03; whatever it fell short
    // of that is made up here. At a positive gap, only a push beyond the gap counts.
    const float sunk = std::min(touch.gap, 0.0f) * (1 - kRecovery) - touch.gap - glm::dot(pushed, touch.normal);
    if (sunk > 0) motion.pose.position += touch.normal * sunk * motion.freePosition;
}

bool Shoves(const Motion& hitter, const Motion& hit) {
    return hitter.IsTravelling() || hitter.mass > hit.mass * kOverwhelmingMass;
}

}  // namespace

/// The touches in Bullet's terms.
class ContactSolver::Problem {
public:
    Problem() {
        settings_.m_timeStep = Time::kFixedDelta;
        // Setting the mode outright leaves out Bullet's default warm starting, which would need
        // impulses from an earlier step.
        settings_.m_solverMode = SOLVER_SIMD;
        // BounceOf has already applied the limits on slow hits, so Bullet's own is turned off.
        settings_.m_restitutionVelocityThreshold = 0;
        settings_.m_leastSquaresResidualThreshold = kSolvedResidual;
        settings_.m_splitImpulsePenetrationThreshold = 1;  // No overlap ever turns into speed.
        settings_.m_erp2 = kRecovery;
    }

    void Add(const Touchpoint& touch) {
        // The lists hold pointers into the pools; a deque can grow at its end without moving what
        // it holds.
        if (manifolds_.size() == manifoldPool_.size()) manifoldPool_.emplace_back();
        btPersistentManifold& manifold = manifoldPool_[manifolds_.size()];
        manifold.setBodies(BodyOf(*touch.first), BodyOf(*touch.second));
        manifold.setContactProcessingThreshold(1);
        manifold.setNumContacts(1);
        manifold.getContactPoint(0) = PointOf(touch);
        manifolds_.push_back(&manifold);
    }

    void SolveAndClear() {
        solver_.solveGroup(bodies_.data(), static_cast<int>(bodies_.size()), manifolds_.data(),
                           static_cast<int>(manifolds_.size()), nullptr, 0, settings_, nullptr, nullptr);
        for (size_t i = 0; i < owners_.size(); ++i) {
            // Body i of the pool was loaded from owner i. Bodies that are not dynamic keep the
            // motion they came with.
            if (owners_[i]->dynamic) Store(bodyPool_[i], *owners_[i]->mover);
        }
        owners_.clear();
        bodies_.clear();
        manifolds_.clear();
    }

private:
    btRigidBody* BodyOf(const Fixture& fixture) {
        if (fixture.mover == nullptr) return &scenery_;
        // Fixtures of one body must share one Bullet body, or each would be solved with a velocity
        // of its own.
        for (size_t i = 0; i < owners_.size(); ++i) {
            if (owners_[i]->body == fixture.body) return &bodyPool_[i];
        }
        if (owners_.size() == bodyPool_.size()) bodyPool_.emplace_back(0.0f, nullptr, nullptr);
        btRigidBody& body = bodyPool_[owners_.size()];
        Load(*fixture.mover, fixture.dynamic, body);
        // Points at the caller's fixture, which must live until SolveAndClear.
        owners_.push_back(&fixture);
        bodies_.push_back(&body);
        return &body;
    }

    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo settings_;
    // Its mass of 0 makes it static, so one body can stand for all scenery.
    btRigidBody scenery_{0, nullptr, nullptr};
    std::deque<btRigidBody> bodyPool_;
    std::deque<btPersistentManifold> manifoldPool_;
    std::vector<const Fixture*> owners_;  ///< One fixture of each body.
    std::vector<btCollisionObject*> bodies_;
    std::vector<btPersistentManifold*> manifolds_;
};

ContactSolver::ContactSolver() : problem_(std::make_unique<Problem>()) {}
// Defined here because the unique_ptr can delete a Problem only where that type is complete.
ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<const Touchpoint> touches) {
    if (touches.empty()) return;
    for (const Touchpoint& touch : touches) {
        problem_->Add(touch);
        if (touch.second->mover == nullptr) continue;
        if (Shoves(*touch.second->mover, *touch.first->mover)) touch.first->mover->NoteShove();
        if (Shoves(*touch.first->mover, *touch.second->mover)) touch.second->mover->NoteShove();
    }
    problem_->SolveAndClear();
    for (const Touchpoint& touch : touches) {
        if (touch.second->mover == nullptr) KeepOutOfScenery(touch);
    }
}

}  // namespace engine
