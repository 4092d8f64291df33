#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace strivix::platform {

/// The address, on the game service's host, of the pictures in content/hosted/thestrivix/Live/Images/.
constexpr std::string_view kRemoteImageBase = "/thestrivix/Live/Images/";

/// Downloads PNG, JPEG and SVG pictures and keeps them in a cache on disk.
class ImageLoader {
public:
    virtual ~ImageLoader() = default;

    /// The address is as for `Web`. `onLoaded` gets a picture key that an image can show like a built-in one.
    virtual void Load(std::string_view address, engine::Callback<const std::string& /*picture*/> onLoaded,
                      engine::Callback<const std::string& /*error*/> onError) = 0;
};

}  // namespace strivix::platform
