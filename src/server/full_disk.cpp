#include "server/full_disk.h"

#include "engine/core/log.h"
#include "server/shared_database.h"

namespace strivix::server {
namespace {

constexpr double kReportInterval = 60;
// Emptying the log may copy megabytes, so a flood of refused writes does not do it each time.
constexpr double kEmptyingInterval = 1;

bool IsDue(std::optional<double>& last, double now, double interval) {
    if (last && now - *last < interval) return false;
    last = now;
    return true;
}

}  // namespace

FullDisk::FullDisk(const engine::Clock& clock, std::filesystem::path dataFolder)
    : clock_(clock), dataFolder_(std::move(dataFolder)) {}

protocol::Error FullDisk::Refuse(SharedDatabase& database, const engine::SqliteError& failure) {
    const double now = clock_.Seconds();
    bool report = false, empty = false;
    {
        const std::scoped_lock lock(mutex_);
        report = IsDue(reported_, now, kReportInterval);
        empty = IsDue(emptied_, now, kEmptyingInterval);
    }
    if (report) {
        engine::LogError(
            "The disk of {} is full ({}): writes are refused until there is room, and resume by themselves.",
            dataFolder_.string(), failure.what());
    }
    if (empty) {
        const std::scoped_lock lock(database.mutex);
        try {
            database.connection.Checkpoint();
        } catch (const engine::SqliteError&) {  // NOLINT(bugprone-empty-catch)
            // The database needs more room than there is to take in the log: the next refusal tries again.
        }
    }
    return protocol::Error::Make(protocol::ErrorCode::StorageFull,
                                 "The service's disk is full, so it cannot save anything now. Try again later.");
}

}  // namespace strivix::server
