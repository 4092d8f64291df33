#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace strivix::server {

/// What is wrong with SQLite's write-ahead log `log` of `database`, read without opening either: nothing for a sound
/// log, for one that ends in a write that was torn off, or for none at all. SQLite takes the first frame that fails its
/// checksum for the torn end of the last write, and drops it and every frame after it, and drops a log whose header it
/// cannot read whole. That is damage, not a torn end, once a later frame of the same log (with the same salts) ends a
/// transaction, which was acknowledged and would be lost.
std::optional<std::string> FindDamageInLog(const std::filesystem::path& log, const std::filesystem::path& database);

}  // namespace strivix::server
