#pragma once

#include "app/localisation/language.h"

namespace strivix {

/// One of the few texts that are needed before the backend can be asked for any; empty for every other key.
std::string_view GetDefaultTranslation(std::string_view key, Language language);

}  // namespace strivix
