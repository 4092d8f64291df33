#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace strivix::protocol {

constexpr std::string_view kRemoteAssetLabel = "RemoteAsset";
constexpr std::string_view kCataloguePath = "/content/catalog_1.json";  // the digit is the format's version
constexpr std::string_view kBundlePrefix = "/content/bundles/";         // followed by the bundle's hash

struct BundleInfo {
    std::string name;
    std::string hash;  // `engine::HashToHex` of its bytes
    std::int64_t size = 0;
    std::string label{kRemoteAssetLabel};
    ENGINE_RECORD(name, hash, size, label)
};

struct Catalogue {
    std::vector<BundleInfo> bundles;
    std::map<std::string, std::string> assets;  // asset key → the name under which the engine loads it
    ENGINE_RECORD(bundles, assets)
};

/// Bytes by the path under which the engine finds them: "data/levels/career.json".
using BundleFiles = std::map<std::string, std::string>;

/// Equal files give equal bytes, so a bundle's hash changes only with its content.
std::string PackBundle(const BundleFiles& files);
/// Nothing if the bytes are not a whole bundle, or a path in it is not a plain one.
std::optional<BundleFiles> UnpackBundle(std::string_view bytes);

/// Whether the path is relative, made of ordinary names only, and so cannot leave the folder that it is joined to.
bool IsPlainPath(std::string_view path);

}  // namespace strivix::protocol
