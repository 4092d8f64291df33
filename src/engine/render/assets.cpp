/*
 * Loads models and pictures by key and shares them through one cache per asset type, held by the
 * World. The load functions pass the cache a reader, which it calls the first time a key is asked
 * for. Callers share ownership of the result and cannot change it.
 */
#include "engine/render/assets.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Asset>
class Cache final : public System {
public:
    using Read = std::shared_ptr<const Asset> (*)(const std::string& key);

    std::shared_ptr<const Asset> Get(const std::string& key, Read read) {
        // An empty key means no asset, so it gives null without a warning.
        if (key.empty()) return nullptr;
        const auto [entry, isNew] = assets_.try_emplace(key);
        // A null result stays in the map as well, so a failed key is not read from disk again.
        if (isNew) entry->second = read(key);
        return entry->second;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<const Asset>> assets_;
};

std::shared_ptr<const ModelData> ReadModel(const std::string& key) {
    const auto bytes = Content::ReadFile("models/" + key + ".glb");
    try {
        if (bytes) return std::make_shared<ModelData>(ModelData::FromGltf(*bytes));
        LogWarning("The model \"{}\" is missing", key);
    } catch (const ModelError& error) {
        LogWarning("The model \"{}\" is broken: {}", key, error.what());
    }
    return nullptr;
}

std::shared_ptr<const PictureFile> ReadPicture(const std::string& key) {
    auto bytes = Content::ReadFile("pictures/" + key + ".svg");
    // The PNG is tried only if there is no SVG; a broken SVG does not fall back to it.
    if (!bytes) bytes = Content::ReadFile("pictures/" + key + ".png");
    const auto info = bytes ? PictureInfo::Read(*bytes) : std::nullopt;
    if (info) return std::make_shared<PictureFile>(PictureFile{std::move(*bytes), *info});
    LogWarning("The picture \"{}\" is {}", key, bytes ? "broken" : "missing");
    return nullptr;
}

}  // namespace

std::shared_ptr<const ModelData> LoadModel(const ModelKey& key) {
    return World::Use<Cache<ModelData>>().Get(key.key, ReadModel);
}

std::shared_ptr<const PictureFile> LoadPicture(const Picture& key) {
    return World::Use<Cache<PictureFile>>().Get(key.key, ReadPicture);
}

}  // namespace engine
