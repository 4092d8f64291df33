#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace engine {

/// What a JSON text may hold. Its value takes some tens of bytes for each value beside the strings' own, so bounding
/// the values bounds what a stranger's text costs.
struct JsonLimits {
    std::size_t depth = 128;  // shallow enough that hostile text cannot overflow the stack
    std::size_t values = SIZE_MAX;
};

/// As `Json::Parse`, and nothing either for text past the limits, which is refused as soon as the parse meets it.
std::optional<Json> ParseWithin(std::string_view text, const JsonLimits& limits, std::string* error = nullptr);

}  // namespace engine
