#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace strivix::platform {

/// A running or finished download. It changes only between the game's callbacks, so a routine can poll it.
struct AssetDownload {
    enum class Status { Running, Succeeded, Failed };

    Status status = Status::Running;
    float completion = 0;  // 0 until the catalogue is there, then from 0.9 to 1 with the bytes received
    std::string error;

    bool IsDone() const { return status != Status::Running; }
};

/// The remote content: a catalogue of asset keys, and bundles that are downloaded, verified, cached and mounted into
/// the engine's content. To load an asset, locate its key and load that name from the engine as any other.
class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    /// Fetches the catalogue and those bundles of the label that the cache lacks. Mounts all of them, or none.
    virtual std::shared_ptr<const AssetDownload> Download(std::string_view label) = 0;
    /// Deletes the label's cached bundles. What is mounted stays.
    virtual void ClearCache(std::string_view label) = 0;

    /// The engine's key for the asset (for `Content::Data`, or a `Template`, `Picture` or `ModelKey`), as the manifests
    /// give it. Nothing for an unknown key, and before the first successful download.
    virtual std::optional<std::string> Locate(std::string_view key) const = 0;
    /// The same answer, on a later frame.
    virtual void LocateAsync(std::string_view key, engine::Callback<const std::optional<std::string>&> onDone) = 0;

    /// Rewrites each URL before it is requested; replaces the earlier transform. It may change the path and the query.
    virtual void SetLocationTransform(engine::Callback<std::string& /*url*/> transform) = 0;
};

}  // namespace strivix::platform
