#include "server/content_host.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/files.h"

namespace strivix::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestsFolder = "manifests";
constexpr std::string_view kBinaryType = "application/octet-stream";

void AddManifest(const fs::path& file, protocol::Catalogue& catalogue, Problems& problems) {
    const engine::Json manifest = ReadJsonFile(file, problems).value_or(engine::Json::Object());
    if (!manifest.IsObject()) problems.push_back(fmt::format("{}: expected an object of asset keys", file.string()));
    for (const auto& [key, target] : manifest.Members()) {
        if (target.AsString().empty()) {
            problems.push_back(fmt::format("{}: \"{}\" must name content by a text", file.string(), key));
        } else if (catalogue.assets.try_emplace(key, target.AsString()).first->second != target.AsString()) {
            problems.push_back(fmt::format("{}: another manifest maps \"{}\" differently", file.string(), key));
        }
    }
}

void AddFile(const fs::path& file, const std::string& path, protocol::BundleFiles& bundle, Problems& problems) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (bytes && protocol::IsPlainPath(path)) {
        bundle.emplace(path, std::move(*bytes));
    } else {
        problems.push_back(fmt::format("{}: cannot be read, or has an unusual name", file.string()));
    }
}

std::string_view ContentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string_view> kTypes{{".json", protocol::kJsonType},
                                                                {".txt", "text/plain; charset=utf-8"},
                                                                {".html", "text/html; charset=utf-8"},
                                                                {".png", "image/png"},
                                                                {".jpg", "image/jpeg"},
                                                                {".svg", "image/svg+xml"}};
    const auto type = kTypes.find(file.extension().string());
    return type != kTypes.end() ? type->second : kBinaryType;
}

protocol::HttpResponse Download(std::string bytes, std::string_view type) {
    return {.status = protocol::kHttpOk, .body = std::move(bytes), .contentType = std::string(type)};
}

}  // namespace

PackedContent PackRemoteContent(const fs::path& contentFolder, Problems& problems) {
    const fs::path remote = contentFolder / "remote";
    PackedContent packed;
    std::map<std::string, protocol::BundleFiles> bundles;
    for (const fs::path& file : engine::ListFiles(remote)) {
        const std::string bundle = file.lexically_relative(remote).begin()->string();
        if (bundle == kManifestsFolder) {
            AddManifest(file, packed.catalogue, problems);
        } else {
            AddFile(file, file.lexically_relative(contentFolder).generic_string(), bundles[bundle], problems);
        }
    }
    for (const auto& [name, files] : bundles) {
        std::string bytes = protocol::PackBundle(files);
        const std::string hash = engine::HashToHex(bytes);
        packed.catalogue.bundles.push_back({.name = name, .hash = hash, .size = std::ssize(bytes)});
        packed.bundles.emplace(hash, std::move(bytes));
    }
    return packed;
}

ContentHost::ContentHost(fs::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

std::optional<protocol::HttpResponse> ContentHost::Get(std::string_view path) {
    if (path == protocol::kCataloguePath) return Download(engine::ToJsonText(Packed().catalogue), protocol::kJsonType);
    if (!path.starts_with(protocol::kBundlePrefix)) return HostedFile(path);
    const auto bundle = Packed().bundles.find(path.substr(protocol::kBundlePrefix.size()));
    if (bundle == Packed().bundles.end()) return std::nullopt;
    return Download(bundle->second, kBinaryType);
}

const PackedContent& ContentHost::Packed() {
    std::call_once(packOnce_, [this] {
        Problems ignored;
        packed_ = PackRemoteContent(contentFolder_, ignored);
    });
    return packed_;
}

std::optional<protocol::HttpResponse> ContentHost::HostedFile(std::string_view path) const {
    if (!path.starts_with('/') || !protocol::IsPlainPath(path.substr(1))) return std::nullopt;
    // By their real paths, so that not even a link leads out of the folder.
    std::error_code error;
    const fs::path root = fs::canonical(contentFolder_ / "hosted", error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / path.substr(1), error);
    if (error || !file.string().starts_with((root / "").string()) || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) return std::nullopt;
    return Download(std::move(*bytes), ContentTypeOf(file));
}

}  // namespace strivix::server
