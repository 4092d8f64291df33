#pragma once

#include <memory>
#include <span>

#include "engine/physics/fixture.h"

namespace engine {

/// Gives touching bodies the velocities that friction and bounce ask for, and eases overlapping ones apart.
/// It remembers nothing from one call to the next but its memory.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    void Solve(std::span<const Touchpoint> touches);

private:
    class Problem;

    std::unique_ptr<Problem> problem_;
};

}  // namespace engine
