#pragma once

namespace strivix {

class Driver;

/// Taps, double-taps, drags, types, skips time and drops the network at random for some game time.
/// Fails on a screen that offers no way on.
void RunMonkey(Driver& driver, double seconds);

}  // namespace strivix
