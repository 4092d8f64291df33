#pragma once

namespace strivix {

/// Switches the scripted player, who uses only the stick and the buttons, on or off. Its thumbs answer what it sees
/// no sooner than `reaction` seconds later.
void SetAutoplay(bool on, float reaction = 0);

}  // namespace strivix
