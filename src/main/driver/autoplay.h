#pragma once

namespace strivix {

/// Switches the scripted player, who uses only the stick and the buttons, on or off.
void SetAutoplay(bool on);

}  // namespace strivix
