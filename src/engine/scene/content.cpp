/*
 * Forwards file access to the ContentLibrary singleton, and adds the colour lookup and the logging
 * of record errors on top.
 */
#include "engine/scene/content.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/content_library.h"

namespace engine::Content {

std::string ShareFolder() {
    // On Linux this link names the running program, so /opt/game/bin/game gives /opt/game/share.
    // read_symlink throws if the link can't be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

void Mount(std::string folder) {
    ContentLibrary::Get().Mount(std::move(folder));
}

void AddFile(std::string path, std::string bytes) {
    ContentLibrary::Get().AddFile(std::move(path), std::move(bytes));
}

bool Exists(std::string_view path) {
    return ContentLibrary::Get().Exists(path);
}

std::optional<std::string> ReadFile(std::string_view path) {
    return ContentLibrary::Get().ReadFile(path);
}

std::vector<std::string> List(std::string_view folder) {
    return ContentLibrary::Get().List(folder);
}

std::shared_ptr<const Json> Document(std::string_view path, std::string* error) {
    return ContentLibrary::Get().Document(path, error);
}

std::optional<Color> FindColor(std::string_view name) {
    const Json& entry = ContentLibrary::Get().StyleSheet()["colors"][name];
    // A palette entry that is a string wins; otherwise the name itself is parsed as a colour.
    return ParseColor(entry.IsString() ? std::string_view(entry.AsString()) : name);
}

// The pointer comes back without its type, and RecordAt casts it to T, so `type` and `load` must
// both belong to that T.
std::shared_ptr<void> LoadRecord(std::string_view path, const std::type_info& type, Reader::RecordLoader load) {
    std::vector<std::string> errors;
    auto record = ContentLibrary::Get().Record(path, type, load, errors);
    for (const std::string& error : errors) LogError("{}", error);
    return record;
}

}  // namespace engine::Content
