/*
 * Gathers one language's texts from a folder's JSON files into a single document. AssembleTexts
 * passes each file to AddTexts, which fills a map shared by all the files and appends each fault
 * to the caller's list, so a bad entry costs its own text and not the document.
 */
#include "server/texts.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/files.h"

namespace strivix::server {
namespace {

using engine::Json;

struct Text {
    std::string value;
    std::string file;
};

void AddTexts(const std::filesystem::path& file, std::string_view language, std::map<std::string, Text>& texts,
              Problems& problems) {
    const Json entries = ReadJsonFile(file, problems).value_or(Json::Object());
    if (!entries.IsObject()) problems.push_back(fmt::format("{}: expected an object of keys", file.string()));
    for (const auto& [key, translations] : entries.Members()) {
        const std::string& value = translations[language].AsString();
        if (value.empty()) {
            problems.push_back(fmt::format("{}: \"{}\" has no \"{}\" text", file.string(), key, language));
            continue;
        }
        // An existing entry stays as it is, so `kept` is either the text just added or an earlier
        // one. The same text twice passes in silence; "Play" after "Start" is reported with the
        // file that gave "Start".
        const Text& kept = texts.try_emplace(key, Text{value, file.string()}).first->second;
        if (kept.value == value) continue;
        problems.push_back(
            fmt::format("{}: \"{}\" has another \"{}\" text in {}", file.string(), key, language, kept.file));
    }
}

}  // namespace

Json AssembleTexts(const std::filesystem::path& folder, std::string_view language, Problems& problems) {
    std::map<std::string, Text> texts;
    for (const std::filesystem::path& file : engine::ListFiles(folder, ".json"))
        AddTexts(file, language, texts, problems);
    Json::Array copyList;
    for (auto& [key, text] : texts) copyList.emplace_back(Json::Object{{"key", key}, {"value", std::move(text.value)}});
    return Json::Object{{"languageKey", language}, {"isLocalCache", false}, {"copyList", std::move(copyList)}};
}

}  // namespace strivix::server
