/*
 * Fetches pictures by address, keeps each on disk beside a JSON receipt, and mounts the bytes as
 * engine content. Load turns the address into a whole URL, whose hash names the cache file, and
 * leaves the slow part to the channel. There Fetch picks between the cached copy and the network
 * and hands back either bytes or an error. The posted step then mounts the bytes and calls one of
 * the two callbacks.
 */
#include "platform/client/caching_image_loader.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/render/bitmap.h"
#include "engine/scene/content.h"

namespace strivix::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kFreshSeconds = 24 * 60 * 60;

// Beside each cached picture.
struct Receipt {
    std::string hash;
    std::int64_t fetchedAt = 0;  // Unix seconds
    ENGINE_RECORD(hash, fetchedAt)
};

struct Fetched {
    std::string bytes;  // empty on failure
    std::string error;
};

fs::path ReceiptFile(fs::path picture) {
    return picture += ".json";
}

void Store(const fs::path& file, const std::string& bytes, std::int64_t now) {
    const std::string receipt = engine::ToJsonText(Receipt{engine::HashToHex(bytes), now});
    const bool stored = engine::WriteFile(file, bytes, engine::Durability::Cached) &&
                        engine::WriteFile(ReceiptFile(file), receipt, engine::Durability::Cached);
    if (!stored) engine::LogWarning("A downloaded picture could not be cached.");
}

Fetched Fetch(const Downloader& downloader, const std::string& url, const fs::path& file) {
    const std::int64_t now = engine::DateTime::UtcNow().ToUnixSeconds();
    const auto receipt = engine::FromJsonText<Receipt>(engine::ReadFile(ReceiptFile(file)).value_or(""));
    const std::string cached = engine::ReadFile(file).value_or("");
    // The receipt is written after its picture, so if writing stops between the two, the old
    // receipt no longer matches the new bytes and the pair counts as not cached.
    const bool intact = receipt && receipt->hash == engine::HashToHex(cached);
    // A receipt dated in the future, as after the clock was set back, counts as stale. One fetched
    // at second 1000 serves until 87399, and at 87400 the picture is asked for again.
    if (intact && now >= receipt->fetchedAt && now - kFreshSeconds < receipt->fetchedAt) return {cached};

    const protocol::HttpResponse response = downloader.Get(url);
    // A stale copy stands in only when no answer came at all. An answer such as 404 is reported as
    // an error even though an intact copy exists.
    if (intact && response.status == protocol::kHttpNoAnswer) return {cached};
    if (!response.Ok()) return {.error = DescribeFailure(response)};
    if (!engine::PictureInfo::Read(response.body)) return {.error = "Not a picture."};
    Store(file, response.body, now);
    return {response.body};
}

// Returns the picture's key. The engine tells one raster format from another by the bytes.
std::string Mount(std::string bytes) {
    const std::string key = "downloaded/" + engine::HashToHex(bytes);
    const bool vector = engine::PictureInfo::Read(bytes).value_or(engine::PictureInfo()).scalable;
    engine::Content::AddFile(fmt::format("pictures/{}.{}", key, vector ? "svg" : "png"), std::move(bytes));
    return key;
}

}  // namespace

CachingImageLoader::CachingImageLoader(const Downloader& downloader, fs::path cacheFolder)
    : downloader_(downloader), cacheFolder_(std::move(cacheFolder)) {}

void CachingImageLoader::Load(std::string_view address, engine::Callback<const std::string&> onLoaded,
                              engine::Callback<const std::string&> onError) {
    channel_.Run([this, url = downloader_.UrlOf(address), onLoaded, onError](const engine::ServiceChannel::Post& post) {
        // Fetch runs while this lambda's captures are built, so the blocking work is over before
        // anything is posted.
        post([onLoaded, onError, fetched = Fetch(downloader_, url, cacheFolder_ / engine::HashToHex(url))] {
            fetched.bytes.empty() ? onError(fetched.error) : onLoaded(Mount(fetched.bytes));
        });
    });
}

}  // namespace strivix::platform
