#pragma once

#include "app/common.h"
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

template <class T>
Shared<T> LoadRecord(std::string_view key) {
    const std::string name = Locate(key);
    return Content::Exists("data/" + name + ".json") ? Content::Data<T>(name) : nullptr;
}

/// Answers on a later frame, with an empty record if the load fails.
template <class T>
void LoadAssetAsync(const std::string& key, Callback<Shared<T>> onAssetLoaded) {
    WhenReady(key, {onAssetLoaded.GetOwner(), [key, onAssetLoaded] {
                        const Shared<T> asset = LoadRecord<T>(key);
                        if (!asset) LogError("Error loading asset {}", key);
                        onAssetLoaded(asset);
                    }});
}

}  // namespace strivix::RemoteAssets
