#pragma once

#include <filesystem>

#include "engine/core/sqlite.h"

namespace strivix::server {

/// Opens the service's database, creating it or bringing its schema up to date. Each commit waits for the disk.
/// Throws, and leaves the file alone, if it is damaged or a newer version of the service wrote it.
engine::Database OpenDatabase(const std::filesystem::path& file);

}  // namespace strivix::server
