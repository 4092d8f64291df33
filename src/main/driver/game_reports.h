#pragma once

#include "engine/json/json.h"

namespace strivix {

/// {"score", "clock", "ball", "characters"}; "ball" is null outside a match.
engine::Json MatchReport();
/// {"player"}: the cached save document, null before the first login.
engine::Json SaveReport();

}  // namespace strivix
