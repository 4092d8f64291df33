#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/reader.h"
#include "engine/scene/world.h"

namespace engine {

/// The state behind content.h: where the files are, and what has been read from them.
class ContentLibrary final : public System {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ContentLibrary();
    static ContentLibrary& Get() { return World::Use<ContentLibrary>(); }

    void Mount(std::string folder);
    void AddFile(std::string path, std::string bytes);
    bool Exists(std::string_view path) const;
    std::optional<std::string> ReadFile(std::string_view path) const;
    std::vector<std::string> List(std::string_view folder) const;

    std::shared_ptr<const Json> Document(std::string_view path, std::string* error);
    /// Null, with a line in `errors` for each mistake, if the file cannot be used.
    std::shared_ptr<void> Record(std::string_view path, const std::type_info& type, Reader::RecordLoader load,
                                 std::vector<std::string>& errors);
    /// All of styles/ as one document.
    const Json& StyleSheet();

    /// Templates with everything nested in them filled in.
    ByName<std::shared_ptr<const Json>> expandedTemplates;
    /// Set by the content check: whether the key of this kind leads anywhere.
    std::function<bool(std::string_view kind, std::string_view key)> keyExists;

private:
    std::optional<std::string> Locate(std::string_view path) const;
    void ForgetDerivedContent();

    std::vector<std::string> folders_;  ///< In the order in which they are searched.
    ByName<std::string> memoryFiles_;
    ByName<std::shared_ptr<const Json>> documents_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> records_;
    std::optional<Json> styleSheet_;
};

/// Reads our own content, where an unknown member is a mistake, and names lead to the palette and to data files.
class ContentReader : public Reader {
public:
    void OnUnknownMember(std::string_view name) override;
    void OnContentKey(std::string_view kind, std::string_view key) override;
    std::optional<Color> FindColor(std::string_view name) override;
    std::shared_ptr<void> LoadRecord(std::string_view key, const std::type_info& type, RecordLoader load) override;
};

}  // namespace engine
