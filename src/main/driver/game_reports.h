#pragma once

#include "engine/json/json.h"

namespace strivix {

/// {"score", "clock", "ball", "characters"}; "ball" is null outside a match.
engine::Json MatchReport();
/// {"player"}: the cached save document, null before the first login.
engine::Json SaveReport();
/// {"scheduled"}: the local notifications that the system holds, each {"id", "title", "time"}.
engine::Json RemindersReport();

}  // namespace strivix
