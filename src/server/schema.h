#pragma once

#include <filesystem>

#include "engine/core/sqlite.h"

namespace strivix::server {

/// Opens the service's database, creating it or bringing its schema up to date. Each commit waits for the disk.
/// Throws, with a message that names the file, and leaves the file byte for byte as it was, if any of its pages is
/// damaged, if a newer version of the service wrote it, or if the folder or the file cannot be written.
engine::Database OpenDatabase(const std::filesystem::path& file);

}  // namespace strivix::server
