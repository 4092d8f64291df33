#pragma once

#include <filesystem>

#include "engine/scene/service_channel.h"
#include "platform/client/downloader.h"
#include "platform/image_loader.h"

namespace strivix::platform {

/// A cached picture is used for a day, and after that only while its address cannot be reached.
class CachingImageLoader final : public ImageLoader {
public:
    CachingImageLoader(const Downloader& downloader, std::filesystem::path cacheFolder);

    void Load(std::string_view address, engine::Callback<const std::string&> onLoaded,
              engine::Callback<const std::string&> onError) override;

private:
    const Downloader& downloader_;
    std::filesystem::path cacheFolder_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
