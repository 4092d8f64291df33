#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/sqlite.h"
#include "protocol/error.h"

namespace strivix::server {

struct SharedDatabase;

/// What the service does when its disk has no room for a write. It refuses the request with an answer that says so,
/// tells the operator at most once a minute, and empties the write-ahead log into the database so that the log gives
/// its room back: writing resumes by itself as soon as there is room, and nothing acknowledged is lost.
class FullDisk {
public:
    FullDisk(const engine::Clock& clock, std::filesystem::path dataFolder);

    /// After a write that failed for want of room and has been rolled back. Takes the database's lock.
    protocol::Error Refuse(SharedDatabase& database, const engine::SqliteError& failure);

private:
    const engine::Clock& clock_;
    std::filesystem::path dataFolder_;
    std::mutex mutex_;
    std::optional<double> reported_, emptied_;  // when, in the clock's seconds
};

}  // namespace strivix::server
