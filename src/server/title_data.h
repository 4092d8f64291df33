#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/content_files.h"

namespace strivix::server {

/// The game's content and tuning by key. Files are read at each request, so an operator's edit needs no restart.
class TitleData {
public:
    /// A key that the override folder has, in the layout of content/title_data, comes from there alone.
    explicit TitleData(std::filesystem::path contentFolder, std::filesystem::path overrideFolder = {});

    /// The key's JSON text, with its repeating windows expanded around the given time. Nothing if there is no such key.
    std::optional<std::string> Get(std::string_view key, std::int64_t unixSeconds) const;

    /// Assembles every key.
    Problems Check() const;

private:
    std::optional<std::string> Assemble(std::string_view key, std::int64_t unixSeconds, Problems& problems) const;

    std::filesystem::path folder_;
    std::filesystem::path textsFolder_;
    std::filesystem::path overrideFolder_;
};

}  // namespace strivix::server
