/*
 * Builds the JSON text of a key from fragments on disk. Get screens the key, then Assemble picks
 * the files, merges them in order into one document and expands its repeating windows for the
 * given time. A localisation key with no files of its own is put together from the texts folder
 * instead. Check runs the same assembly over the content folder's keys and the known languages,
 * and keeps the problems that Get discards.
 */
#include "server/title_data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "protocol/content.h"
#include "server/repeating_windows.h"
#include "server/texts.h"

namespace strivix::server {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr std::string_view kLocalizationPrefix = "Localization_";
constexpr std::int64_t kCheckTime = 1'800'000'000;  // any moment shows a fault of the notation

// Arrays concatenate and objects merge. Of two other values the earlier stays.
void MergeFragment(Json& whole, const Json& part, const std::string& place, Problems& problems) {
    // The empty document and a member just added both start as null, so this is how a first value
    // gets in.
    if (whole.IsNull()) {
        whole = part;
    } else if (whole.IsArray() && part.IsArray()) {
        // Nothing is compared: [1, 2] and then [2, 3] give [1, 2, 2, 3].
        for (const Json& item : part.Items()) whole.Append(item);
    } else if (whole.IsObject() && part.IsObject()) {
        for (const auto& [key, value] : part.Members()) {
            Json* member = whole.Find(key);
            MergeFragment(member ? *member : whole.Set(key, {}), value, fmt::format("{}/{}", place, key), problems);
        }
    } else if (whole != part) {
        problems.push_back(fmt::format("{}: an earlier fragment gives another value", place));
    }
}

// "<key>.json", then whatever the folder "<key>" holds.
std::vector<fs::path> FragmentsOf(const fs::path& folder, std::string_view key) {
    if (folder.empty()) return {};
    std::vector<fs::path> files = engine::ListFiles(folder / key, ".json");
    std::error_code absent;
    // With an error code, a missing file is simply false instead of an exception.
    if (fs::path file = folder / fmt::format("{}.json", key); fs::is_regular_file(file, absent)) {
        files.insert(files.begin(), std::move(file));
    }
    return files;
}

std::optional<std::string> Expand(const Json& document, std::string_view key, std::int64_t now, Problems& problems) {
    try {
        return ExpandRepeatingWindows(document, now).Dump();
    } catch (const std::invalid_argument& fault) {
        // A request throws its problem list away, so the log is where a fault met while serving
        // shows.
        engine::LogError("{}", problems.emplace_back(fmt::format("title data \"{}\": {}", key, fault.what())));
        return std::nullopt;
    }
}

}  // namespace

TitleData::TitleData(fs::path contentFolder, fs::path overrideFolder)
    : folder_(contentFolder / "title_data"),
      textsFolder_(contentFolder / "texts"),
      overrideFolder_(std::move(overrideFolder)) {}

std::optional<std::string> TitleData::Get(std::string_view key, std::int64_t unixSeconds) const {
    // The key becomes part of a path in FragmentsOf, so it is screened before any file is touched.
    // Without the slash rule, "shop/a" would serve a lone fragment of "shop" as if it were a key.
    if (!protocol::IsPlainPath(key) || key.find('/') != std::string_view::npos) return std::nullopt;
    Problems ignored;
    return Assemble(key, unixSeconds, ignored);
}

std::optional<std::string> TitleData::Assemble(std::string_view key, std::int64_t unixSeconds,
                                               Problems& problems) const {
    std::vector<fs::path> files = FragmentsOf(overrideFolder_, key);
    // The folders are never mixed: a single override file hides all of the key's content
    // fragments.
    if (files.empty()) files = FragmentsOf(folder_, key);
    if (files.empty() && key.starts_with(kLocalizationPrefix)) {
        const std::string_view language = key.substr(kLocalizationPrefix.size());
        if (std::ranges::count(kLanguages, language) > 0) return AssembleTexts(textsFolder_, language, problems).Dump();
    }
    if (files.empty()) return std::nullopt;

    Json document;
    for (const fs::path& file : files) {
        const std::optional<Json> fragment = ReadJsonFile(file, problems);
        // The game must see that the key is broken, rather than play with a part of it.
        if (!fragment) return engine::ReadFile(file);
        MergeFragment(document, *fragment, file.string() + "#", problems);
    }
    return Expand(document, key, unixSeconds, problems);
}

Problems TitleData::Check() const {
    std::set<std::string> keys;
    for (const std::string_view language : kLanguages) keys.insert(fmt::format("{}{}", kLocalizationPrefix, language));
    for (const fs::path& file : engine::ListFiles(folder_, ".json")) {
        // The first part of the relative path names the key, so "shop.json" and "shop/a.json" both
        // give "shop", which the set holds once.
        keys.insert(file.lexically_relative(folder_).begin()->stem().string());
    }
    Problems problems;
    for (const std::string& key : keys) Assemble(key, kCheckTime, problems);
    return problems;
}

}  // namespace strivix::server
