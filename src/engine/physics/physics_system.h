#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/version_watch.h"
#include "engine/scene/world.h"

namespace engine {

/// Keeps the live bodies and colliders, and carries poses between their objects and the simulation.
class PhysicsSystem final : public System {
public:
    void Run(Phase phase) override;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// In the order in which they were made.
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    /// The nearest live body at or above an object; null for none.
    RigidBody* BodyOver(const Object* object) const;

    PairFilter filter;

private:
    struct Entry;

    /// The body nearest above an object, or at it, as found when the object's line and the bodies were last as they
    /// are: a step asks it for every collider and every body.
    struct KnownBody {
        LineWatch line;
        uint64_t bodies = 0;  ///< `bodiesRevision_` then.
        const Entry* entry = nullptr;
    };

    struct Entry {
        RigidBody* body;
        Object* object;
        int depth = 0;               ///< How many bodies are above it.
        RigidBody* mover = nullptr;  ///< Itself, unless it is kinematic and has a body above to carry it.
        mutable KnownBody above;     ///< Above its object.
    };

    const Entry* EntryOver(const Object* object) const;
    const Entry* EntryOver(const Object& object, KnownBody& known) const;
    const Entry* EntryAbove(const Entry& entry) const;
    /// The entry at or above `from`, as `known` has it while the line of `object` and the bodies stand.
    const Entry* Recall(KnownBody& known, const Object& object, const Object* from) const;
    void ForgetBodies();
    void AbsorbWrites();
    void Link(Entry& entry) const;
    void Show(float fraction);
    void Step();
    /// Brings a collider's fixture up to where it stands now.
    void Refresh(Fixture& fixture, Collider& collider, KnownBody& known) const;

    std::vector<Entry> bodies_;  ///< Parents first.
    /// Where in `bodies_` the first entry of each object that has a body is: each step asks for every collider what
    /// body is above it, all the way up. Empty until asked after a change.
    mutable std::unordered_map<const Object*, size_t> bodyIndex_;
    uint64_t bodiesRevision_ = 1;  ///< Grows whenever `bodies_` changes.
    std::vector<Collider*> colliders_;
    std::vector<KnownBody> colliderBodies_;  ///< At or above each collider, in the order of `colliders_`.
    std::vector<Motion*> movers_;
    std::vector<Fixture> fixtures_;  ///< Of each collider, in the order of `colliders_`, kept from step to step.
    Simulation simulation_{filter};
};

}  // namespace engine
