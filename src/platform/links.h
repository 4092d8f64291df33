#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace strivix::platform {

/// Links out of the game and into it.
class Links {
public:
    virtual ~Links() = default;

    /// Shows an http or https address in the user's browser. Anything else is refused with false.
    virtual bool Open(std::string_view url) = 0;
    /// The link that started the game; empty if none did.
    virtual const std::string& LaunchUrl() const = 0;

    /// A link arrived while the game runs.
    engine::Event<const std::string&> onDeepLink;
};

}  // namespace strivix::platform
