#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

/// What a phone's own services would show above the game. They speak the device's language, and block all input.
namespace strivix::platform {

/// Stands for a rewarded video. Reports once: whether it was watched to its end.
void ShowVideoPlaceholder(std::string_view languageCode, engine::Callback<bool> onClosed);

/// Reports once: the index of the chosen name, or -1. The title is a key of the platform's texts.
void ShowAccountChooser(std::string_view languageCode, std::string_view titleKey,
                        std::span<const std::string_view> names, engine::Callback<int> onClosed);

}  // namespace strivix::platform
