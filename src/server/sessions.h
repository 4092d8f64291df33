#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace strivix::server {

/// How long a session lasts, in seconds. The game logs in again by itself, in one request, when its session has ended,
/// so these cost a player nothing and bound what a token that has been stolen, or left on a shared machine, can do.
struct SessionLimits {
    /// Without use: longer than a match or a pause in play that keeps the game open, so that a player who plays on
    /// keeps the session, and one who puts the game down for the evening comes back to a new one.
    std::int64_t idle = 60 * 60;
    /// In all, however much it is used.
    std::int64_t lifetime = 24 * 60 * 60;
};

/// When each session was last used. It is kept in memory, where a use costs no write: after a restart, a session
/// counts as last used when it began, so that one begun longer ago than `idle` ends, and the game logs in again. Safe
/// on any thread.
class SessionUses {
public:
    explicit SessionUses(SessionLimits limits = {}) : limits_(limits) {}

    /// Whether the session of the token's hash, begun at `begunAt`, is good at `now`, in UTC seconds; if it is, its
    /// use is noted.
    bool Use(const std::string& tokenHash, std::int64_t begunAt, std::int64_t now);

private:
    void ForgetTheIdle(std::int64_t now);

    const SessionLimits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::int64_t> lastUse_;
    std::size_t sizeAfterForgetting_ = 0;
};

}  // namespace strivix::server
