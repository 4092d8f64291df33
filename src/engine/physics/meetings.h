#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/fixture.h"
#include "engine/physics/pair_filter.h"

namespace engine {

/// The pairs of colliders that met in this step and in the last, and the events that the difference makes.
class Meetings {
public:
    enum class Kind { Trigger, Contact };

    Meetings(Kind kind, const PairFilter& filter) : kind_(kind), filter_(filter) {}

    /// Of several notes of one pair in a step, the first counts.
    void Note(const Touchpoint& touch);
    /// Tells the listeners, and begins the next step.
    void Announce();

private:
    enum class Change { Enter, Stay, Exit };

    struct Party {
        Ref<Collider> collider;
        int session = 0;

        /// Not disabled since the meeting, not even for a moment.
        bool IsPresent() const;
    };

    struct Meeting {
        PairKey key;
        Party first;
        Party second;
        int revision = 0;  ///< Grows when either is resized or enabled anew.
        Vec3 point{};
        Vec3 normal{};
        Vec3 relativeVelocity{};

        Meeting Reversed() const { return {key, second, first, revision, point, -normal, -relativeVelocity}; }
    };

    void TellBoth(const Meeting& meeting, Change change) const;
    void TellFirst(const Meeting& meeting, Change change) const;
    void Tell(ContactListener& listener, const Meeting& meeting, Change change) const;
    ContactListener::Heard EventOf(Change change) const;

    Kind kind_;
    const PairFilter& filter_;
    std::vector<Meeting> current_;  ///< Both by key.
    std::vector<Meeting> previous_;
};

}  // namespace engine
