#pragma once

#include "engine/json/json.h"

namespace strivix {

class Desktop;

/// Sets up the device and its account as those of someone past consent, the tutorial and all first-time guidance.
/// `save` is laid over such a player's save document, so it need only hold what matters to the script.
void BecomeReturningPlayer(Desktop& desktop, const engine::Json& save);

}  // namespace strivix
