/*
 * Finds content by relative path, parses it and caches the results in layers. Bytes added in
 * memory win over files on disk, and folders are searched from front to back. Document caches
 * parsed JSON, Record builds typed objects on top of it, and StyleSheet merges a whole folder. A
 * record that names another comes back into Record through ContentReader::LoadRecord, so Record
 * must cope with being entered again before it has finished. Mount and AddFile drop cached results
 * that a new file could change.
 */
#include "engine/scene/content_library.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

/// Keys can come from a server, and must not reach outside the content folders.
bool StaysInside(std::string_view path) {
    // The ".." test looks for a substring, so "a..b.png" is refused as well as "../b.png". An
    // empty path passes, which lets List cover a folder from its root. A zero byte would end the
    // path early in system calls.
    return !path.starts_with('/') && path.find("..") == std::string_view::npos && path.find('\0') == path.npos;
}

}  // namespace

ContentLibrary::ContentLibrary()
    : folders_{Content::ShareFolder() + "/content", Content::ShareFolder() + "/generated"} {}

void ContentLibrary::Mount(std::string folder) {
    // The folder mounted last is searched first, so its files hide those of the same path
    // elsewhere. Any path may now lead to another file, hence the full clearing below.
    folders_.insert(folders_.begin(), std::move(folder));
    documents_.clear();
    records_.clear();
    ForgetDerivedContent();
}

void ContentLibrary::AddFile(std::string path, std::string bytes) {
    documents_.erase(path);
    // One path may have been read as several types, each with its own record. This has to come
    // before `path` is moved from.
    std::erase_if(records_, [&](const auto& record) { return record.first.first == path; });
    memoryFiles_.insert_or_assign(std::move(path), std::move(bytes));
    ForgetDerivedContent();
}

// Both of these combine several files, so a change to one file drops them whole.
void ContentLibrary::ForgetDerivedContent() {
    expandedTemplates.clear();
    styleSheet_.reset();
}

std::optional<std::string> ContentLibrary::Locate(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::string& folder : folders_) {
        std::string file = fmt::format("{}/{}", folder, path);
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // absent, and the search goes on.
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

bool ContentLibrary::Exists(std::string_view path) const {
    return memoryFiles_.contains(path) || Locate(path);
}

std::optional<std::string> ContentLibrary::ReadFile(std::string_view path) const {
    if (const auto file = memoryFiles_.find(path); file != memoryFiles_.end()) return file->second;
    const std::optional<std::string> file = Locate(path);
    return file ? engine::ReadFile(*file) : std::nullopt;
}

std::vector<std::string> ContentLibrary::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    // The closing slash keeps "styles" from matching "styles2/a.json" among the memory files.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
    // The set drops paths found in more than one place and sorts the rest, which gives StyleSheet
    // a fixed merging order.
    std::set<std::string> paths;
    for (const auto& [path, bytes] : memoryFiles_) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    for (const Path root : folders_) {
        for (const Path& file : ListFiles(root / prefix)) paths.insert(file.lexically_relative(root).generic_string());
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<const Json> ContentLibrary::Document(std::string_view path, std::string* error) {
    if (const auto cached = documents_.find(path); cached != documents_.end()) return cached->second;
    // Stands as the message when there is no text to parse. Failures are not cached, so a later
    // call tries again.
    std::string problem = "no such file";
    const std::optional<std::string> text = ReadFile(path);
    if (std::optional<Json> json = text ? Json::Parse(*text, &problem) : std::nullopt) {
        return documents_[std::string(path)] = std::make_shared<const Json>(std::move(*json));
    }
    if (error != nullptr) *error = fmt::format("{}: {}", path, problem);
    return nullptr;
}

std::shared_ptr<void> ContentLibrary::Record(std::string_view path, const std::type_info& type,
                                             Reader::RecordLoader load, std::vector<std::string>& errors) {
    const std::pair key{std::string(path), std::type_index(type)};
    if (const auto cached = records_.find(key); cached != records_.end()) {
        // A null entry marks a record that is still loading. If a.json names b.json and b.json
        // names a.json, the second request for a.json ends here instead of recursing forever.
        if (!cached->second) errors.push_back(fmt::format("{}: refers to itself", path));
        return cached->second;
    }
    std::string problem;
    const auto document = Document(path, &problem);
    if (!document) {
        errors.push_back(problem);
        return nullptr;
    }
    // Must be in place before `load`, which may ask for further records.
    records_[key] = nullptr;
    ContentReader reader;
    std::shared_ptr<void> record = load(*document, reader);
    if (!reader.Failed()) return records_[key] = std::move(record);

    // Without this, the next request would find the null entry and wrongly report a cycle.
    records_.erase(key);
    for (const std::string& error : reader.Errors()) errors.push_back(fmt::format("{}: {}", path, error));
    return nullptr;
}

// The reference holds until Mount or AddFile resets the sheet. A style file that cannot be read is
// logged and left out, and the others still merge.
const Json& ContentLibrary::StyleSheet() {
    if (styleSheet_) return *styleSheet_;
    Json sheet = Json::Object();
    for (const std::string& path : List("styles")) {
        std::string error;
        const auto document = Document(path, &error);
        document ? sheet.Merge(*document) : LogError("{}", error);
    }
    return styleSheet_.emplace(std::move(sheet));
}

void ContentReader::OnUnknownMember(std::string_view name) {
    // "note" is allowed in each record as room for remarks.
    if (name != "note") Fail(fmt::format("unknown field \"{}\"", name));
}

void ContentReader::OnContentKey(std::string_view kind, std::string_view key) {
    // With no test set, every key is accepted.
    const auto& exists = ContentLibrary::Get().keyExists;
    if (exists && !exists(kind, key)) Fail(fmt::format("there is no {} \"{}\"", kind, key));
}

std::optional<Color> ContentReader::FindColor(std::string_view name) {
    return Content::FindColor(name);
}

std::shared_ptr<void> ContentReader::LoadRecord(std::string_view key, const std::type_info& type, RecordLoader load) {
    std::vector<std::string> errors;
    auto record = ContentLibrary::Get().Record(fmt::format("data/{}.json", key), type, load, errors);
    // A mistake in a nested record fails the outer one too, and each level puts its own path in
    // front of the message.
    for (const std::string& error : errors) Fail(error);
    return record;
}

}  // namespace engine
