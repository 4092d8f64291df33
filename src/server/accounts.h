#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/sqlite.h"
#include "protocol/accounts.h"

namespace strivix::server {

/// A way into an account. Its secret is stored only as a hash.
struct Identity {
    protocol::IdentityKind kind;
    std::string secret;
};

/// A session as its token finds it.
struct Session {
    std::string playerId;
    std::string tokenHash;
    std::int64_t begunAt = 0;  ///< UTC seconds
};

/// Players, their identities and their sessions.
class Accounts {
public:
    explicit Accounts(engine::Database& database) : database_(database) {}

    /// Returns the new player's id: 16 hexadecimal digits, repeatable with a seed.
    std::string Create(engine::DateTime now, std::optional<std::uint64_t> seed);
    /// Nothing if there is no such player.
    std::optional<std::string> DisplayName(std::string_view playerId) const;

    std::optional<std::string> OwnerOf(const Identity& identity) const;
    bool Has(std::string_view playerId, protocol::IdentityKind kind) const;
    /// How many ways into the account there are.
    int WaysIn(std::string_view playerId) const;
    /// Takes the identity from any other player, and replaces this player's own of its kind.
    void Link(std::string_view playerId, const Identity& identity);
    void Unlink(std::string_view playerId, protocol::IdentityKind kind);

    /// Notes that the player has just logged in from the address (as guesses count it), which is remembered for a
    /// while. The game's own calls have no address and are not noted.
    void NoteAddress(std::string_view playerId, std::string_view addressKey, engine::DateTime now);
    /// Whether the player has logged in from the address lately.
    bool HasLoggedInFrom(std::string_view playerId, std::string_view addressKey, engine::DateTime now) const;

    /// Returns the session's token. A player's oldest sessions end as new ones open. The way in that began each is kept
    /// for the operator.
    std::string OpenSession(std::string_view playerId, protocol::IdentityKind way, engine::DateTime now);
    std::optional<Session> SessionOf(std::string_view token) const;
    /// Ends every session of the player but the one of `keptTokenHash`.
    void EndSessions(std::string_view playerId, std::string_view keptTokenHash = {});

private:
    engine::Database& database_;
};

}  // namespace strivix::server
