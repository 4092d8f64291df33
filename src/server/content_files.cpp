/*
 * Reads a content file as JSON, and on failure both logs the reason and adds it to the caller's
 * problems.
 */
#include "server/content_files.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace strivix::server {

std::optional<engine::Json> ReadJsonFile(const std::filesystem::path& file, Problems& problems) {
    // Stands if the file cannot be read; Parse gets it to fill in otherwise.
    std::string error = "cannot be read";
    const std::optional<std::string> text = engine::ReadFile(file);
    std::optional<engine::Json> json = text ? engine::Json::Parse(*text, &error) : std::nullopt;
    if (!json) engine::LogError("{}", problems.emplace_back(fmt::format("{}: {}", file.string(), error)));
    return json;
}

}  // namespace strivix::server
