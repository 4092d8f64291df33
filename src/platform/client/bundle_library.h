#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/service_channel.h"
#include "platform/asset_library.h"
#include "platform/client/downloader.h"
#include "protocol/content.h"

namespace strivix::platform {

/// The asset library over the game service's catalogue. Cached bundles are named by their hash, and checked against
/// it at every use.
class BundleLibrary final : public AssetLibrary {
public:
    BundleLibrary(const Downloader& downloader, std::filesystem::path cacheFolder);

    std::shared_ptr<const AssetDownload> Download(std::string_view label) override;
    void ClearCache(std::string_view label) override;
    std::optional<std::string> Locate(std::string_view key) const override;
    void LocateAsync(std::string_view key, engine::Callback<const std::optional<std::string>&> onDone) override;
    void SetLocationTransform(engine::Callback<std::string&> transform) override { transform_ = std::move(transform); }

private:
    struct Job;
    using Post = engine::ServiceChannel::Post;

    std::string LocationOf(std::string_view path) const;
    void OnCatalogue(const std::shared_ptr<Job>& job, const protocol::HttpResponse& response);
    void Finish(Job& job);

    // On the channel's thread.
    void FetchBundles(const std::shared_ptr<Job>& job, const Post& post) const;
    void PruneCache(const protocol::Catalogue& catalogue) const;

    const Downloader& downloader_;
    std::filesystem::path cacheFolder_;
    engine::Callback<std::string&> transform_;
    std::vector<protocol::BundleInfo> knownBundles_;    ///< Of the latest catalogue.
    std::map<std::string, std::string> mountedHashes_;  ///< By bundle name.
    std::map<std::string, std::string> assets_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
