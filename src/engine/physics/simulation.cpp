/*
 * Advances the physics by one fixed step, cut into slices. Each slice finds the touching points,
 * solves them, moves the bodies for as long as no new hit is due, brings the fixtures along and
 * notes overlaps. PairUp lists the candidate pairs as indices into the fixture span, and
 * touchpoints hold pointers into it, so the span must stay in place and in order during a step.
 * Meetings are only noted while stepping, and Announce raises them afterwards.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/time.h"

namespace engine {
namespace {

/// How far a body may go in one slice: less than a ball is wide.
constexpr float kMaxTravel = 0.25f;
// Keeps slices from shrinking towards nothing, so a step takes about sixteen of them at most.
constexpr float kShortestSlice = Time::kFixedDelta / 16;
/// Points this near to a surface's plane lie in it, and normals this alike are the same.
constexpr float kInPlane = 1e-3f;
// As a cosine, this is about a quarter of a degree.
constexpr float kSameNormal = 0.99999f;

bool Near(const Bounds& a, const Bounds& b, float margin) {
    return a.min.x - margin <= b.max.x && b.min.x - margin <= a.max.x && a.min.z - margin <= b.max.z &&
           b.min.z - margin <= a.max.z && a.min.y - margin <= b.max.y && b.min.y - margin <= a.max.y;
}

// A fixture without a mover keeps the shape and bounds that it came with.
void FollowMovers(std::span<Fixture> fixtures) {
    for (Fixture& fixture : fixtures) {
        if (fixture.mover == nullptr) continue;
        fixture.shape = fixture.local.PlacedAt(fixture.mover->pose);
        fixture.bounds = fixture.shape.GetBounds();
    }
}

/// Whether `edge` is only where the next piece of a flat floor or wall begins, which must not be felt as a bump.
bool IsSeam(const Touchpoint& edge, const Touchpoint& face) {
    // When a ball rolls from one tile to the next, the tile below gives an upright normal and the
    // next one a slanted normal from its edge. That edge point lies in the first tile's plane and
    // is no nearer, so it is a seam. The edge of a raised step lies outside the plane and is kept.
    return edge.first == face.first && !edge.first->shape.isBox && edge.second != face.second &&
           edge.second->mover == nullptr && face.second->mover == nullptr && face.gap <= edge.gap &&
           glm::dot(edge.normal, face.normal) < kSameNormal &&
           std::abs(glm::dot(edge.point - face.point, face.normal)) < kInPlane;
}

}  // namespace

void Simulation::Step(std::span<Motion* const> movers, std::span<Fixture> fixtures) {
    for (Motion* mover : movers) mover->BeginStep();
    FollowMovers(fixtures);
    PairUp(fixtures);
    for (float remaining = Time::kFixedDelta; remaining > 0;) {
        FindTouches(fixtures);
        for (const Touchpoint& touch : touches_) contacts_.Note(touch);
        solver_.Solve(touches_);
        for (Motion* mover : movers) mover->Restrain();

        // This reads the movers' velocities, so it follows the calls that may change them.
        const float slice = SliceLength(movers, remaining);
        for (Motion* mover : movers) mover->Advance(slice);
        remaining -= slice;
        FollowMovers(fixtures);
        // Looking after each slice, and not just at the end of the step, finds a trigger that a
        // body passes through on its way.
        FindOverlaps(fixtures);
    }
    for (Motion* mover : movers) mover->EndStep();
}

void Simulation::Announce() {
    overlaps_.Announce();
    contacts_.Announce();
}

void Simulation::FindTouches(std::span<const Fixture> fixtures) {
    touches_.clear();
    approaches_.clear();
    for (const auto [i, j] : mayTouch_) {
        // Two bodies may each go kMaxTravel in a slice, so together they can close twice that.
        if (Near(fixtures[i].bounds, fixtures[j].bounds, 2 * kMaxTravel)) AddTouches(fixtures[i], fixtures[j]);
    }
    DropSeams();
}

void Simulation::AddTouches(const Fixture& first, const Fixture& second) {
    if (!Allows(first, second)) return;
    for (const Separation& separation : FindSeparations(first.shape, second.shape)) {
        (separation.gap <= kContactSkin ? touches_ : approaches_).push_back({separation, &first, &second});
    }
}

void Simulation::DropSeams() {
    for (auto edge = touches_.begin(); edge != touches_.end();) {
        // A touch cannot be its own seam, since IsSeam wants a different second fixture.
        const bool seam = std::ranges::any_of(touches_, [&](const Touchpoint& face) { return IsSeam(*edge, face); });
        edge = seam ? touches_.erase(edge) : edge + 1;
    }
}

bool Simulation::Allows(const Fixture& first, const Fixture& second) const {
    return filter_.Allows(*first.collider, first.layer, *second.collider, second.layer);
}

float Simulation::SliceLength(std::span<Motion* const> movers, float remaining) const {
    float slice = remaining;
    const auto limit = [&slice](float distance, float speed) {
        // With 0.02 left, a speed of 50 would cover 1.0, so a limit of 0.25 cuts the slice to 0.25
        // / 50 = 0.005. Bodies at rest or moving apart fail the test, which also keeps a speed of
        // zero out of the division.
        if (speed * slice > distance) slice = distance / speed;
    };
    for (const Motion* mover : movers) limit(kMaxTravel, glm::length(mover->velocity));
    for (const Touchpoint& approach : approaches_) limit(approach.gap, approach.ClosingSpeed());
    // The shortest slice may be longer than what remains, so the cap by the remaining time comes
    // last.
    return std::min(std::max(slice, kShortestSlice), remaining);
}

void Simulation::FindOverlaps(std::span<const Fixture> fixtures) {
    for (const auto [i, j] : mayOverlap_) {
        const Fixture& first = fixtures[i];
        const Fixture& second = fixtures[j];
        if (!Near(first.bounds, second.bounds, 0)) continue;
        if (Overlap(first.shape, second.shape) && Allows(first, second)) {
            overlaps_.Note({{}, &first, &second});
        }
    }
}

void Simulation::PairUp(std::span<const Fixture> fixtures) {
    const auto pairing = [](const Fixture& fixture) {
        return Pairing{fixture.body, fixture.mover, fixture.dynamic, fixture.trigger};
    };
    // Comparing is linear and pairing is quadratic, so the lists are rebuilt only when a fixture's
    // pairing data or the number of fixtures changes.
    if (std::ranges::equal(fixtures, pairedAs_, {}, pairing)) return;
    pairedAs_.clear();
    std::ranges::transform(fixtures, std::back_inserter(pairedAs_), pairing);
    mayTouch_.clear();
    mayOverlap_.clear();
    for (uint32_t i = 0; i < fixtures.size(); ++i) {
        const Fixture& first = fixtures[i];
        // This starts at 0 because a touching pair puts its dynamic fixture first: dynamic 3 and
        // static 1 give (3, 1), while dynamic 1 and dynamic 3 give just (1, 3).
        for (uint32_t j = 0; j < fixtures.size(); ++j) {
            const Fixture& second = fixtures[j];
            // A dynamic solid touches the solids that it does not move with, and another dynamic one only once.
            if (!first.trigger && first.dynamic && !second.trigger && second.mover != first.mover &&
                !(second.dynamic && j < i)) {
                mayTouch_.emplace_back(i, j);
            }
            if (j > i && (first.trigger || second.trigger) && first.body != second.body) mayOverlap_.emplace_back(i, j);
        }
    }
}

}  // namespace engine
