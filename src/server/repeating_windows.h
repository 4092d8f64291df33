#pragma once

#include <cstdint>

#include "engine/json/json.h"

namespace strivix::server {

/// Replaces each object that has a "$repeat" member by its occurrences around the given time, so that shipped
/// calendars, events and seasons never run out. docs/service.md has the notation.
/// Throws std::invalid_argument, naming the fault, if the notation is malformed.
engine::Json ExpandRepeatingWindows(const engine::Json& document, std::int64_t unixSeconds);

}  // namespace strivix::server
