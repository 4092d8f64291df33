/*
 * Fetches the catalogue, gathers the bundles of one label and mounts their files into the engine's
 * content. A job alternates between two threads: the channel's does the network, hashing and cache
 * work, and the main one runs OnCatalogue, which picks the bundles, and Finish, which mounts them.
 * Mounting waits until every picked bundle is verified, so a failed job leaves the mounted content
 * and the asset table as they were. Locate answers from the table of the last job that succeeded.
 */
#include "platform/client/bundle_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace strivix::platform {
namespace {

namespace fs = std::filesystem;

// The loading screen shows only the last tenth of the completion, so that is where the bytes go.
constexpr float kCompletionOfCatalogue = 0.9F;
constexpr std::size_t kHashDigits = 64;

struct Bundle {
    protocol::BundleInfo info;
    std::string url;
    std::optional<protocol::BundleFiles> files;
};

// The hash becomes a file's name.
bool HasPlainHash(const protocol::BundleInfo& bundle) {
    // Exactly 64 digits of this set leave no room for a separator or a dot, so the joined path
    // stays inside the cache folder.
    return bundle.hash.size() == kHashDigits && bundle.hash.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<protocol::BundleFiles> Verified(const std::string& bytes, const protocol::BundleInfo& bundle) {
    // The bytes are unpacked only after their hash has matched; this holds for cached files and
    // fresh downloads alike.
    return engine::HashToHex(bytes) == bundle.hash ? protocol::UnpackBundle(bytes) : std::nullopt;
}

float Completion(double received, double total) {
    // With 50 of 200 bytes received the fraction is 0.25 and the result 0.9 + 0.1 * 0.25 = 0.925.
    // The floor of 1 avoids a division by zero, and the clamp holds the result at 1 if more bytes
    // arrive than the catalogue announced.
    const auto fraction = static_cast<float>(std::clamp(received / std::max(total, 1.0), 0.0, 1.0));
    return kCompletionOfCatalogue + (1 - kCompletionOfCatalogue) * fraction;
}

// Returns what went wrong, or an empty text.
std::string Fetch(Bundle& bundle, const Downloader& downloader, const fs::path& cacheFolder,
                  const protocol::TransferProgress& progress) {
    const protocol::HttpResponse response = downloader.Get(bundle.url, progress);
    if (!response.Ok()) return fmt::format("Bundle \"{}\": {}", bundle.info.name, DescribeFailure(response));
    bundle.files = Verified(response.body, bundle.info);
    if (!bundle.files) return fmt::format("Bundle \"{}\" arrived damaged.", bundle.info.name);
    // A failed write costs only a warning, because the verified files are already in memory; a
    // later job will have to download the bundle again.
    if (!engine::WriteFile(cacheFolder / bundle.info.hash, response.body, engine::Durability::Cached)) {
        engine::LogWarning("Bundle \"{}\" could not be cached.", bundle.info.name);
    }
    return {};
}

}  // namespace

/// `state` belongs to the main thread; the rest passes to the channel's thread and back.
struct BundleLibrary::Job {
    AssetDownload state;
    std::string label;
    protocol::Catalogue catalogue;
    std::vector<Bundle> bundles;
    std::string error;
};

BundleLibrary::BundleLibrary(const Downloader& downloader, fs::path cacheFolder)
    : downloader_(downloader), cacheFolder_(std::move(cacheFolder)) {}

std::shared_ptr<const AssetDownload> BundleLibrary::Download(std::string_view label) {
    const auto job = std::make_shared<Job>();
    job->label = label;
    // The address is worked out here, before the work is queued, so the game's transform does not
    // run on the channel's thread.
    channel_.Run([this, job, url = LocationOf(protocol::kCataloguePath)](const Post& post) {
        post([this, job, response = downloader_.Get(url)] { OnCatalogue(job, response); });
    });
    // The returned pointer shows only the state but shares ownership of the whole job, which
    // therefore lives as long as the caller polls it.
    return {job, &job->state};
}

void BundleLibrary::OnCatalogue(const std::shared_ptr<Job>& job, const protocol::HttpResponse& response) {
    auto catalogue = response.Ok() ? engine::FromJsonText<protocol::Catalogue>(response.body) : std::nullopt;
    // One malformed hash rejects the whole catalogue before any path is built from it.
    if (!catalogue || !std::ranges::all_of(catalogue->bundles, HasPlainHash)) {
        job->error = "Catalogue: " + (response.Ok() ? "malformed" : DescribeFailure(response));
        return Finish(*job);
    }
    job->catalogue = std::move(*catalogue);
    job->state.completion = kCompletionOfCatalogue;
    // Keeps the bundles of all labels, since ClearCache needs them after this job is gone.
    knownBundles_ = job->catalogue.bundles;
    for (const protocol::BundleInfo& info : knownBundles_) {
        if (info.label != job->label) continue;
        job->bundles.push_back({info, LocationOf(std::string(protocol::kBundlePrefix) + info.hash)});
    }
    channel_.Run([this, job](const Post& post) {
        FetchBundles(job, post);
        // Posted after a failure as well; Finish reads the error and sets the final status.
        post([this, job] { Finish(*job); });
    });
}

void BundleLibrary::FetchBundles(const std::shared_ptr<Job>& job, const Post& post) const {
    double total = 0;
    for (Bundle& bundle : job->bundles) {
        // A missing cache file is read as empty bytes, fails the check and is downloaded like a
        // damaged one.
        bundle.files = Verified(engine::ReadFile(cacheFolder_ / bundle.info.hash).value_or(""), bundle.info);
        // Cached bundles take no share of the progress: with 30 bytes cached and 70 missing, the
        // total is 70.
        if (!bundle.files) total += static_cast<double>(bundle.info.size);
    }
    double done = 0;
    const auto report = [&](std::size_t received) {
        const float completion = Completion(done + static_cast<double>(received), total);
        // The state belongs to the main thread, so the worker posts the new value instead of
        // writing it.
        post([job, completion] { job->state.completion = completion; });
    };
    for (Bundle& bundle : job->bundles) {
        if (bundle.files) continue;
        job->error = Fetch(bundle, downloader_, cacheFolder_, report);
        // The first failure ends the job without pruning. Bundles that were cached before it stay
        // and need no download next time.
        if (!job->error.empty()) return;
        done += static_cast<double>(bundle.info.size);
    }
    PruneCache(job->catalogue);
}

void BundleLibrary::PruneCache(const protocol::Catalogue& catalogue) const {
    for (const fs::path& file : engine::ListFiles(cacheFolder_)) {
        // Compares with the whole catalogue, not just the job's label, so the cached bundles of
        // other labels survive.
        if (std::ranges::count(catalogue.bundles, file.filename().string(), &protocol::BundleInfo::hash) > 0) continue;
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

void BundleLibrary::Finish(Job& job) {
    std::vector<Bundle> bundles = std::move(job.bundles);
    if (!job.error.empty()) {
        // The completion stays at the point where the job stopped.
        job.state = {AssetDownload::Status::Failed, job.state.completion, job.error};
        return;
    }
    for (Bundle& bundle : bundles) {
        // Records the new hash and compares it with the one mounted before under that name. An
        // unchanged bundle is skipped, while one that went from hash A to hash B is mounted again.
        if (std::exchange(mountedHashes_[bundle.info.name], bundle.info.hash) == bundle.info.hash) continue;
        for (auto& [path, bytes] : *bundle.files) engine::Content::AddFile(path, std::move(bytes));
    }
    // The table is replaced, not merged, so keys that the new catalogue lacks can no longer be
    // located.
    assets_ = std::move(job.catalogue.assets);
    job.state = {AssetDownload::Status::Succeeded, 1};
}

void BundleLibrary::ClearCache(std::string_view label) {
    // The worker gets copies, because the main thread may replace knownBundles_ meanwhile. Before
    // the first catalogue the list is empty and nothing is deleted.
    channel_.Run([folder = cacheFolder_, bundles = knownBundles_, label = std::string(label)](const Post&) {
        std::error_code ignored;
        for (const protocol::BundleInfo& bundle : bundles) {
            if (bundle.label == label) fs::remove(folder / bundle.hash, ignored);
        }
    });
}

std::optional<std::string> BundleLibrary::Locate(std::string_view key) const {
    const auto asset = assets_.find(std::string(key));
    return asset != assets_.end() ? std::optional(asset->second) : std::nullopt;
}

void BundleLibrary::LocateAsync(std::string_view key, engine::Callback<const std::optional<std::string>&> onDone) {
    // The key is looked up when the answer is delivered, so a download that finishes in between
    // already counts.
    channel_.Answer({engine::kNoOwner, [this, key = std::string(key), onDone] { onDone(Locate(key)); }});
}

std::string BundleLibrary::LocationOf(std::string_view path) const {
    std::string url = downloader_.UrlOf(path);
    transform_(url);
    return url;
}

}  // namespace strivix::platform
