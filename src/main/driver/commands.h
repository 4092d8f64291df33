#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace strivix {

class Driver;

/// Returns what the command adds to its answer. Throws CommandFailure.
engine::Json RunCommand(Driver& driver, std::string_view line);

}  // namespace strivix
