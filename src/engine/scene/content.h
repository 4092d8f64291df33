#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"
#include "engine/json/record.h"

/// The game's files, by path below the content folders: "scenes/Menu.json". Main thread only.
/// A World starts with the build's own share/content and share/generated.
namespace engine::Content {

/// The folder "share" beside the program's own folder. Needs no World.
std::string ShareFolder();

/// Adds a folder of the file system, which is searched before those added earlier.
void Mount(std::string folder);
/// Adds one file from memory, which hides any other at this path.
void AddFile(std::string path, std::string bytes);

bool Exists(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);
/// The paths of all files below a folder, at any depth, sorted.
std::vector<std::string> List(std::string_view folder);

/// The file parsed as JSON, and cached. Null if it is missing or malformed; `error` then says which.
std::shared_ptr<const Json> Document(std::string_view path, std::string* error = nullptr);

/// A colour of the palette in styles/, or any that ParseColor reads.
std::optional<Color> FindColor(std::string_view name);

std::shared_ptr<void> LoadRecord(std::string_view path, const std::type_info& type, Reader::RecordLoader load);

/// The record in a JSON file, read strictly and once: all who ask share it. Empty, and logged, if the file is
/// missing or malformed.
template <class T>
Shared<T> RecordAt(std::string_view path) {
    return Shared<T>(std::static_pointer_cast<T>(LoadRecord(path, typeid(T), &Codec<Shared<T>>::Load)));
}

/// The record in data/<key>.json.
template <class T>
Shared<T> Data(std::string_view key) {
    return RecordAt<T>("data/" + std::string(key) + ".json");
}

}  // namespace engine::Content
