#pragma once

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

/// The one connection, which calls take in turn.
struct SharedDatabase {
    engine::Database connection;
    std::mutex mutex;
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

private:
    const ServiceOptions& options_;
    const TitleData& titleData_;
    SharedDatabase& database_;
    PasswordGuard& passwords_;
    std::string peer_;
    engine::DateTime now_;
    std::string playerId_;
    std::unique_lock<std::mutex> lock_;
    std::optional<engine::Transaction> transaction_;  // ends before the lock does
};

}  // namespace strivix::server
