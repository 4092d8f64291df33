#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact_solver.h"
#include "engine/physics/meetings.h"

namespace engine {

/// One fixed step. It is cut into slices that end where something is about to be hit, so that a fast ball bounces
/// at the surface and skips no trigger; most steps are a single slice.
class Simulation {
public:
    explicit Simulation(const PairFilter& filter) : filter_(filter) {}

    void Step(std::span<Motion* const> movers, std::span<Fixture> fixtures);
    /// Raises the last step's events.
    void Announce();

private:
    void FindTouches(std::span<const Fixture> fixtures);
    void AddTouches(const Fixture& first, const Fixture& second);
    void DropSeams();
    float SliceLength(std::span<Motion* const> movers, float remaining) const;
    void FindOverlaps(std::span<const Fixture> fixtures);

    const PairFilter& filter_;
    ContactSolver solver_;
    Meetings overlaps_{Meetings::Kind::Trigger, filter_};
    Meetings contacts_{Meetings::Kind::Contact, filter_};
    std::vector<Touchpoint> touches_;
    std::vector<Touchpoint> approaches_;  ///< Near, but not touching yet.
};

}  // namespace engine
