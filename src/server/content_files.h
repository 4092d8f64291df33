#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace strivix::server {

/// What is wrong with the content, each naming its file. The running service does its best in spite of them.
using Problems = std::vector<std::string>;

/// Nothing, and a problem, if the file is unreadable or malformed.
std::optional<engine::Json> ReadJsonFile(const std::filesystem::path& file, Problems& problems);

}  // namespace strivix::server
