#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/content.h"
#include "protocol/http.h"
#include "server/content_files.h"

namespace strivix::server {

/// content/remote as it is published: each folder a bundle, and the manifests merged into the catalogue.
struct PackedContent {
    protocol::Catalogue catalogue;
    std::map<std::string, std::string, std::less<>> bundles;  // bytes by hash
};

/// Each is laid out like the content folder itself, so the content check can mount them.
std::vector<std::filesystem::path> BundleFolders(const std::filesystem::path& contentFolder);

PackedContent PackRemoteContent(const std::filesystem::path& contentFolder, Problems& problems);

/// Answers downloads: the catalogue, its bundles, and the files of content/hosted.
class ContentHost {
public:
    explicit ContentHost(std::filesystem::path contentFolder);

    /// Nothing if the path names no download.
    std::optional<protocol::HttpResponse> Get(std::string_view path);

private:
    /// Packed at the first request and kept, so that a catalogue's bundles stay available.
    const PackedContent& Packed();
    std::optional<protocol::HttpResponse> HostedFile(std::string_view path) const;

    std::filesystem::path contentFolder_;
    std::once_flag packOnce_;
    PackedContent packed_;
};

}  // namespace strivix::server
