#pragma once

#include <string>
#include <string_view>

#include "app/localisation_keys.h"
#include "engine/core/format.h"

namespace strivix {

/// The text of a key in the player's language; the key itself where there is none, or no hub yet.
std::string Translate(std::string_view key);

/// The same with its holes filled: `Translate("level.number", 3)`.
template <class... Values>
    requires(sizeof...(Values) > 0)
std::string Translate(std::string_view key, const Values&... values) {
    return engine::Format(Translate(key), values...);
}

}  // namespace strivix
