#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The seconds that the bytes of a WAV or Ogg Vorbis file play for, read without a decoder or a sound device. Nothing
/// for any other bytes.
std::optional<float> ClipLength(std::string_view bytes);

}  // namespace engine
