#pragma once

namespace strivix {

class Driver;

/// Taps, double-taps, drags, types, skips time, drops the network and restarts at random for some game time.
/// Fails on a screen that offers no way on, and on a restart that loses saved progress.
void RunMonkey(Driver& driver, double seconds);

}  // namespace strivix
