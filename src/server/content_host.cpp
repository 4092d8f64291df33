/*
 * Packs each bundle folder under remote into one blob stored by its hash, merges the manifests
 * into the catalogue that lists those hashes, and answers downloads. A requested path leads to the
 * catalogue, to a bundle by its hash, or to a file under hosted. The first two come from memory,
 * packed once at the first such request, so later changes on disk do not show in them; hosted
 * files are read anew each time. Bad entries are reported as problems and packing goes on with the
 * rest.
 */
#include "server/content_host.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/files.h"

namespace strivix::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRemoteFolder = "remote";
constexpr std::string_view kManifestsFolder = "manifests";
constexpr std::string_view kBinaryType = "application/octet-stream";

// Manifests may repeat a key as long as they agree. try_emplace keeps the first target and returns
// it, so if "logo" maps to "a" and later to "b", "a" stays and the second is reported.
void AddManifest(const fs::path& file, protocol::Catalogue& catalogue, Problems& problems) {
    // An unreadable manifest has been reported by ReadJsonFile already; the empty object makes the
    // loop below add nothing.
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

// `taken` holds the paths of all bundles, which share one tree once they are mounted.
protocol::BundleFiles ReadBundle(const fs::path& folder, std::set<std::string>& taken, Problems& problems) {
    protocol::BundleFiles files;
    for (const fs::path& file : engine::ListFiles(folder)) {
        // Relative to the bundle's folder and with forward slashes on every platform:
        // remote/maps/art/a.png in the bundle folder maps becomes art/a.png.
        const std::string path = file.lexically_relative(folder).generic_string();
        std::optional<std::string> bytes = engine::ReadFile(file);
        if (!bytes || !protocol::IsPlainPath(path)) {
            problems.push_back(fmt::format("{}: cannot be read, or has an unusual name", file.string()));
        } else if (!taken.insert(path).second) {
            // The path stays with the bundle that was read first; this one is packed without the
            // file.
            problems.push_back(fmt::format("{}: another bundle has the same path", file.string()));
        } else {
            files.emplace(path, std::move(*bytes));
        }
    }
    return files;
}

std::string_view ContentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string_view> kTypes{{".json", protocol::kJsonType},
                                                                {".txt", "text/plain; charset=utf-8"},
                                                                {".html", "text/html; charset=utf-8"},
                                                                {".png", "image/png"},
                                                                {".jpg", "image/jpeg"},
                                                                {".svg", "image/svg+xml"}};
    // The extension includes its dot and is compared case-sensitively, so ".PNG" is sent as the
    // binary type.
    const auto type = kTypes.find(file.extension().string());
    return type != kTypes.end() ? type->second : kBinaryType;
}

protocol::HttpResponse Download(std::string bytes, std::string_view type) {
    return {.status = protocol::kHttpOk, .body = std::move(bytes), .contentType = std::string(type)};
}

}  // namespace

std::vector<fs::path> BundleFolders(const fs::path& contentFolder) {
    std::vector<fs::path> folders;
    std::error_code absent;
    // With an error code given, a missing remote folder yields an empty range instead of an
    // exception, and so no bundles.
    for (const fs::directory_entry& entry : fs::directory_iterator(contentFolder / kRemoteFolder, absent)) {
        if (entry.is_directory() && entry.path().filename() != kManifestsFolder) folders.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes the order of the catalogue and which bundle
    // keeps a path that two of them have.
    std::ranges::sort(folders);
    return folders;
}

PackedContent PackRemoteContent(const fs::path& contentFolder, Problems& problems) {
    PackedContent packed;
    for (const fs::path& file : engine::ListFiles(contentFolder / kRemoteFolder / kManifestsFolder, ".json")) {
        AddManifest(file, packed.catalogue, problems);
    }
    // Shared by all the bundles of this run, so that a path repeated across folders is noticed.
    std::set<std::string> paths;
    for (const fs::path& folder : BundleFolders(contentFolder)) {
        std::string bytes = protocol::PackBundle(ReadBundle(folder, paths, problems));
        const std::string hash = engine::HashToHex(bytes);
        packed.catalogue.bundles.push_back({.name = folder.filename(), .hash = hash, .size = std::ssize(bytes)});
        // Moves the bytes, so their hash and size are taken before. Bundles with equal bytes have
        // the same hash and share this one entry.
        packed.bundles.emplace(hash, std::move(bytes));
    }
    return packed;
}

ContentHost::ContentHost(fs::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

std::optional<protocol::HttpResponse> ContentHost::Get(std::string_view path) {
    if (path == protocol::kCataloguePath) return Download(engine::ToJsonText(Packed().catalogue), protocol::kJsonType);
    // Any path that is neither the catalogue nor under the bundle prefix is looked up among the
    // hosted files.
    if (!path.starts_with(protocol::kBundlePrefix)) return HostedFile(path);
    const auto bundle = Packed().bundles.find(path.substr(protocol::kBundlePrefix.size()));
    if (bundle == Packed().bundles.end()) return std::nullopt;
    return Download(bundle->second, kBinaryType);
}

const PackedContent& ContentHost::Packed() {
    // Simultaneous first requests wait here until one of them has packed. Afterwards the content
    // is only read, so it needs no lock. If packing throws, the next request tries again.
    std::call_once(packOnce_, [this] {
        Problems ignored;
        packed_ = PackRemoteContent(contentFolder_, ignored);
    });
    return packed_;
}

std::optional<protocol::HttpResponse> ContentHost::HostedFile(std::string_view path) const {
    // The leading slash is dropped for the join below as well: joining an absolute path would
    // replace the root instead of extending it.
    if (!path.starts_with('/') || !protocol::IsPlainPath(path.substr(1))) return std::nullopt;
    // By their real paths, so that not even a link leads out of the folder.
    std::error_code error;
    // The root is resolved too, or a link in its own path would make the comparison of prefixes
    // fail.
    const fs::path root = fs::canonical(contentFolder_ / "hosted", error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / path.substr(1), error);
    // Joining with an empty name ends the root in a separator, so that a sibling such as
    // "hosted-old" does not pass as lying inside "hosted".
    if (error || !file.string().starts_with((root / "").string()) || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) return std::nullopt;
    return Download(std::move(*bytes), ContentTypeOf(file));
}

}  // namespace strivix::server
