#pragma once

#include <string>
#include <string_view>

#include "app/localisation/language.h"

namespace strivix {

/// The text that the game ships for a key, for the time before any texts have come from the backend (in English
/// where the language has none); empty for a key that the game has no text for.
std::string GetDefaultTranslation(std::string_view key, Language language);

}  // namespace strivix
