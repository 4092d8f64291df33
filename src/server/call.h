#pragma once

#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/sqlite.h"
#include "server/accounts.h"
#include "server/guesses.h"
#include "server/passwords.h"
#include "server/sessions.h"
#include "server/shared_database.h"
#include "server/storage_guard.h"

namespace strivix::server {

struct ServiceOptions;
class TitleData;

/// What guards the passwords for all calls: the threads that check them, and the pace of guesses.
struct PasswordGuard {
    PasswordHasher hasher;
    GuessLimiter guesses;
};

/// What an operation does to the database. One that only reads is served beside the writes.
enum class Effect { Writes, ReadsOnly };

/// One request while it is handled: who makes it, when, and its transaction.
class Call {
public:
    /// `peer` is the address that the request comes from, empty for the game's own.
    Call(const ServiceOptions& options, const TitleData& titleData, SharedDatabase& database, PasswordGuard& passwords,
         SessionUses& sessions, StorageGuard& storage, std::string peer = {}, Effect effect = Effect::Writes);

    const ServiceOptions& Options() const { return options_; }
    const std::string& Peer() const { return peer_; }
    PasswordGuard& Passwords() { return passwords_; }
    StorageGuard& Storage() { return storage_; }
    /// UTC; the same throughout the call.
    engine::DateTime Now() const { return now_; }
    std::optional<std::string> GetTitleData(std::string_view key) const;

    /// Refuses the call unless the token is that of a session that has not ended.
    void Authenticate(std::string_view sessionToken);
    /// Empty in a login.
    const std::string& PlayerId() const { return session_.playerId; }
    /// The caller's session; empty in a login.
    const Session& CallersSession() const { return session_; }

    /// The database, inside this call's transaction, which begins at the first use. Other calls that write wait until
    /// it ends. A call that only reads has a reader instead, on which the file stands as it was at the first read, and
    /// which refuses writes.
    engine::Database& Records();
    /// Makes the writes durable and lets the next call in. The service does it after the operation; an operation does
    /// it itself before slow work. Without it, everything is rolled back. A reader is given back.
    void Commit();
    /// The database as it was last committed, read without waiting for the writer, for what a call that writes checks
    /// before slow work, so that it holds the writer only while it writes. `EndReading` gives it back; the end of the
    /// call does too.
    engine::Database& Committed() { return Snapshot(); }
    void EndReading() { EndSnapshot(); }
    /// Gives the call up after a failure of the database, which the other calls of its group hear of as well should
    /// their writes have gone with its own.
    void Abandon(std::exception_ptr cause) { Leave(std::move(cause)); }

private:
    const ServiceOptions& options_;
    const TitleData& titleData_;
    SharedDatabase& database_;
    PasswordGuard& passwords_;
    SessionUses& sessions_;
    StorageGuard& storage_;
    std::string peer_;
    engine::DateTime now_;
    Session session_;
    /// Lets go of the database, committing its group if this call is the last in the queue.
    void Leave(std::exception_ptr cause = {});
    /// A reader, in a transaction that sees one state of the file throughout.
    engine::Database& Snapshot();
    void EndSnapshot();

    Effect effect_;
    std::optional<engine::Database> reader_;
    std::unique_lock<std::mutex> lock_;
    std::optional<engine::Transaction> transaction_;  // ends before the lock does
    std::uint64_t group_ = 0;

public:
    ~Call() { Leave(); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
};

}  // namespace strivix::server
