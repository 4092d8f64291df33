#pragma once

namespace strivix {

/// Watches the steps of the first-time guidance after each frame, and fails the command under way once a step has
/// held the screen for some seconds over a target that cannot be pressed: a step that moves on only when what it points
/// at is pressed, while nothing that it points at, and nothing opened in front of it, takes a touch. A step that points
/// at nothing and waits for the screen is given longer.
class GuidanceCheck {
public:
    /// Throws `CommandFailure`.
    void AfterFrame();

private:
    int framesStuck_ = 0;
    int framesToNextLook_ = 0;
};

}  // namespace strivix
