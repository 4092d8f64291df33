#pragma once

#include "app/common.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"

/// Loading by asset key. A key that no manifest lists is tried as the engine's own. Unknown keys give empty results.
namespace strivix::RemoteAssets {

/// The engine's key.
std::string Locate(std::string_view key);
/// Runs `action` on a later frame, once the key can be loaded without waiting.
void WhenReady(std::string_view key, Action action);

Picture LoadPicture(std::string_view key);
Template LoadTemplate(std::string_view key);
/// The manifests name a text by its whole path: "names/bots.json".
std::optional<std::string> LoadText(std::string_view key);

/// Empty for a key without a readable record; `error`, if given, then says why.
template <class T>
Shared<T> LoadRecord(std::string_view key, std::string* error = nullptr) {
    const std::string name = Locate(key);
    const bool exists = Content::Exists("data/" + name + ".json");
    Shared<T> record = exists ? Content::Data<T>(name) : nullptr;
    if (!record && error) *error = exists ? "the asset is unreadable" : "no asset has the key";
    return record;
}

/// A typed load by key, running or finished. It changes only between the game's callbacks, so a routine can wait for
/// it: `co_await Until([load] { return load->IsDone(); })`.
template <class T>
struct AssetLoad {
    enum class Status { Running, Succeeded, Failed };

    Status status = Status::Running;
    Shared<T> result;
    std::string error;  ///< Why it failed.

    bool IsDone() const { return status != Status::Running; }
};

/// Always finishes, on a later frame: failed if the asset does not load, or the load cannot start. Nothing cancels it.
template <class T>
std::shared_ptr<const AssetLoad<T>> LoadAssetAsync(const std::string& key) {
    const auto load = std::make_shared<AssetLoad<T>>();
    const auto finish = [key, load] {
        load->result = LoadRecord<T>(key, &load->error);
        load->status = load->result ? AssetLoad<T>::Status::Succeeded : AssetLoad<T>::Status::Failed;
    };
    try {
        WhenReady(key, {kNoOwner, finish});
    } catch (const std::exception& failure) {
        load->error = failure.what();
        load->status = AssetLoad<T>::Status::Failed;
    }
    return load;
}

/// Answers on a later frame, with an empty record if the load fails. Without a key it answers nothing.
template <class T>
void LoadAssetAsync(const std::string& key, Callback<Shared<T>> onAssetLoaded) {
    if (key.empty()) return XDebug::LogError("Asset reference is null.", Mask::Resources);
    WhenReady(key, {onAssetLoaded.GetOwner(), [key, onAssetLoaded] {
                        std::string error;
                        const Shared<T> asset = LoadRecord<T>(key, &error);
                        if (!asset)
                            XDebug::LogError(Format("Error loading asset {0} - {1}", key, error), Mask::Resources);
                        onAssetLoaded(asset);
                    }});
}

}  // namespace strivix::RemoteAssets
