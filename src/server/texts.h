#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "engine/json/json.h"
#include "server/content_files.h"

namespace strivix::server {

constexpr std::array<std::string_view, 4> kLanguages{"en", "es", "fr", "ca"};

/// One language's localisation document, from files of the form {"key": {"en": "...", "es": "...", ...}}.
/// Of two different texts for one key the first is kept, and a key without this language is left out.
engine::Json AssembleTexts(const std::filesystem::path& folder, std::string_view language, Problems& problems);

}  // namespace strivix::server
