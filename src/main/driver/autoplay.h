#pragma once

namespace strivix {

/// Switches the scripted player, who uses only the stick and the buttons, on or off. Its thumbs answer what it sees
/// no sooner than `reaction` seconds later, and its eye misjudges each distance by up to `misjudgement` of it, and each
/// direction by as many radians.
void SetAutoplay(bool on, float reaction = 0, float misjudgement = 0);

}  // namespace strivix
