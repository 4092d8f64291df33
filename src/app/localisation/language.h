#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum.h"

namespace strivix {

ENGINE_ENUM(Language, Unknown, SystemDefault, English, Spanish, French, Catalan)

// English is the fallback of these four.

/// From the full code that the settings store: "en-us", "es-es", "fr-fr" or "ca-ca".
Language LanguageFromFullCode(std::string_view fullCode);
/// From the English name by which the device gives its language.
Language SystemLanguageToLanguage(std::string_view languageName);
/// The short code that names title data and pictures: "en", "es", "fr" or "ca".
std::string_view LanguageToLanguageCode(Language language);
std::string_view LanguageToFullCode(Language language);

/// Nothing for a language that the game lacks.
std::optional<std::string_view> FullCodeOf(std::string_view shortCode);

}  // namespace strivix
