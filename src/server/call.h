#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/sqlite.h"
#include "server/guesses.h"
#include "server/passwords.h"

namespace strivix::server {

struct ServiceOptions;
class TitleData;

/// The one connection, which calls take in turn, holding `mutex`. Calls that queue up behind one another share one
/// commit, and so one sync of the disk: the first of them opens a transaction, each call's own work is a savepoint in
/// it, and the call that finds nobody queued behind it commits them all. A call returns only once its group is on the
/// disk, so that nothing is acknowledged that a crash could take back.
struct SharedDatabase {
    /// Bounds how long the first of a busy queue waits for its commit.
    static constexpr int kMostCallsInACommit = 64;

    explicit SharedDatabase(engine::Database database) : connection(std::move(database)) {}

    engine::Database connection;
    std::mutex mutex;
    /// The calls waiting to take `mutex`.
    std::atomic<int> queued = 0;

    /// With `mutex` held: opens the group's transaction if need be, and answers the group that the call joins.
    std::uint64_t Join();
    /// With `mutex` held, as a call lets go of it, with its work kept or not: commits the open group unless another
    /// call queues to join it.
    /// `cause` is what made this call give up, which the others of its group hear too should their work have gone
    /// with its own.
    void Leave(bool awaitsCommit, std::exception_ptr cause = {});
    /// Waits, letting go of `lock` meanwhile, until the group is on the disk; throws what stopped its commit.
    void AwaitCommit(std::unique_lock<std::mutex>& lock, std::uint64_t group);

private:
    void CommitGroup();

    bool open_ = false;
    int members_ = 0, awaiting_ = 0;
    std::uint64_t group_ = 0, committed_ = 0;
    std::map<std::uint64_t, std::pair<std::exception_ptr, int>> failed_;  // what ended it, and who is still to hear
    std::condition_variable done_;
};

/// What guards the passwords for all calls: the threads that check them, and the pace of guesses.
struct PasswordGuard {
    PasswordHasher hasher;
    GuessLimiter guesses;
};

/// One request while it is handled: who makes it, when, and its transaction.
class Call {
public:
    /// `peer` is the address that the request comes from, empty for the game's own.
    Call(const ServiceOptions& options, const TitleData& titleData, SharedDatabase& database, PasswordGuard& passwords,
         std::string peer = {});

    const ServiceOptions& Options() const { return options_; }
    const std::string& Peer() const { return peer_; }
    PasswordGuard& Passwords() { return passwords_; }
    /// UTC; the same throughout the call.
    engine::DateTime Now() const { return now_; }
    std::optional<std::string> GetTitleData(std::string_view key) const;

    /// Refuses the call unless the token is that of a session.
    void Authenticate(std::string_view sessionToken);
    /// Empty in a login.
    const std::string& PlayerId() const { return playerId_; }

    /// The database, inside this call's transaction, which begins at the first use. Other calls wait until it ends.
    engine::Database& Records();
    /// Makes the writes durable and lets the next call in. The service does it after the operation; an operation does
    /// it itself before slow work. Without it, everything is rolled back.
    void Commit();
    /// Gives the call up after a failure of the database, which the other calls of its group hear of as well should
    /// their writes have gone with its own.
    void Abandon(std::exception_ptr cause) { Leave(std::move(cause)); }

private:
    const ServiceOptions& options_;
    const TitleData& titleData_;
    SharedDatabase& database_;
    PasswordGuard& passwords_;
    std::string peer_;
    engine::DateTime now_;
    std::string playerId_;
    /// Lets go of the database, committing its group if this call is the last in the queue.
    void Leave(std::exception_ptr cause = {});

    std::unique_lock<std::mutex> lock_;
    std::optional<engine::Transaction> transaction_;  // ends before the lock does
    std::uint64_t group_ = 0;

public:
    ~Call() { Leave(); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
};

}  // namespace strivix::server
