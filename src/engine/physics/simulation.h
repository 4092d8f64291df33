#pragma once

#include <cstdint>
#include <span>
#include <utility>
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
    /// Within a step, where no layer changes.
    bool Allows(const Fixture& first, const Fixture& second) const;
    float SliceLength(std::span<Motion* const> movers, float remaining) const;
    void FindOverlaps(std::span<const Fixture> fixtures);
    void PairUp(std::span<const Fixture> fixtures);

    const PairFilter& filter_;
    ContactSolver solver_;
    Meetings overlaps_{Meetings::Kind::Trigger, filter_};
    Meetings contacts_{Meetings::Kind::Contact, filter_};
    std::vector<Touchpoint> touches_;
    std::vector<Touchpoint> approaches_;  ///< Near, but not touching yet.

    /// What decides whether two fixtures may touch or overlap.
    struct Pairing {
        const Motion* body;
        const Motion* mover;
        bool dynamic;
        bool trigger;
        bool operator==(const Pairing&) const = default;
    };
    /// The pairs of fixtures that may touch, and those that may overlap, by their places and in the order of those
    /// places. They stand from step to step while the fixture in each place pairs as it did.
    std::vector<std::pair<uint32_t, uint32_t>> mayTouch_;
    std::vector<std::pair<uint32_t, uint32_t>> mayOverlap_;
    std::vector<Pairing> pairedAs_;
};

}  // namespace engine
