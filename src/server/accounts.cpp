/*
 * Keeps players, their identities, known addresses and sessions in the database. Identity secrets,
 * session tokens and addresses are stored as hashes, so a lookup by one of them hashes its input
 * the same way first. Writing an address or a session also trims that player's older ones, in the
 * same call and after the write.
 */
#include "server/accounts.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/text.h"

namespace strivix::server {
namespace {

constexpr std::size_t kPlayerIdDigits = 16;
constexpr std::size_t kTokenBytes = 32;
constexpr int kSessionsPerPlayer = 20;
/// How long a login from an address keeps it known to the account, and how many addresses each account keeps.
constexpr std::int64_t kAddressKnownSeconds = 60 * 24 * 60 * 60;
constexpr int kKnownAddressesPerPlayer = 16;
/// A known address's login is written down again only once this is past, so that logins seldom write for it.
constexpr std::int64_t kAddressNotedSeconds = 24 * 60 * 60;

// The player id is part of the hash, so one address gives different values under two accounts. The
// newline keeps the two parts apart.
std::string AddressHash(std::string_view playerId, std::string_view addressKey) {
    return engine::HashToHex(fmt::format("{}\n{}", playerId, addressKey));
}

std::optional<std::string> FirstText(engine::Statement rows) {
    return rows.Step() ? std::optional(rows.Text(0)) : std::nullopt;
}

}  // namespace

std::string Accounts::Create(engine::DateTime now, std::optional<std::uint64_t> seed) {
    // Read before the insert, so that seeded ids differ from player to player: with seed 7 and a
    // highest rowid of 3 the text hashed is "player 7 3", and the next call hashes "player 7 4".
    const std::string earlier = FirstText(database_.Query("SELECT max(rowid) FROM players")).value_or("");
    const std::string digits =
        seed ? engine::HashToHex(fmt::format("player {} {}", *seed, earlier)) : engine::RandomHex(kPlayerIdDigits / 2);
    std::string id = engine::ToUpper(digits.substr(0, kPlayerIdDigits));
    database_.Run("INSERT INTO players (id, created_at) VALUES (?, ?)", id, now.ToUnixSeconds());
    return id;
}

std::optional<std::string> Accounts::DisplayName(std::string_view playerId) const {
    return FirstText(database_.Query("SELECT display_name FROM players WHERE id = ?", playerId));
}

std::optional<std::string> Accounts::OwnerOf(const Identity& identity) const {
    return FirstText(database_.Query("SELECT player_id FROM identities WHERE kind = ? AND hash = ?",
                                     static_cast<int>(identity.kind), engine::HashToHex(identity.secret)));
}

bool Accounts::Has(std::string_view playerId, protocol::IdentityKind kind) const {
    return database_
        .Query("SELECT 1 FROM identities WHERE player_id = ? AND kind = ?", playerId, static_cast<int>(kind))
        .Step();
}

int Accounts::WaysIn(std::string_view playerId) const {
    auto count = database_.Query("SELECT count(*) FROM identities WHERE player_id = ?", playerId);
    return count.Step() ? count.Int(0) : 0;
}

void Accounts::Link(std::string_view playerId, const Identity& identity) {
    // REPLACE deletes rows that clash on a unique key, so taking over an identity and replacing
    // the player's own of that kind both rest on the table's unique keys.
    database_.Run("REPLACE INTO identities (kind, hash, player_id) VALUES (?, ?, ?)", static_cast<int>(identity.kind),
                  engine::HashToHex(identity.secret), playerId);
}

void Accounts::Unlink(std::string_view playerId, protocol::IdentityKind kind) {
    database_.Run("DELETE FROM identities WHERE player_id = ? AND kind = ?", playerId, static_cast<int>(kind));
    // The password goes with the email identity, so that it cannot outlast it.
    if (kind == protocol::IdentityKind::Email) database_.Run("DELETE FROM passwords WHERE player_id = ?", playerId);
}

void Accounts::NoteAddress(std::string_view playerId, std::string_view addressKey, engine::DateTime now) {
    if (addressKey.empty()) return;
    const std::string hash = AddressHash(playerId, addressKey);
    const std::int64_t seconds = now.ToUnixSeconds();
    auto noted = database_.Query("SELECT last_login_at FROM known_addresses WHERE player_id = ? AND address_hash = ?",
                                 playerId, hash);
    // A login 10 hours after the last note returns here, while one 25 hours after it is written.
    // The stored time can therefore lag behind the real last login by up to a day.
    if (noted.Step() && seconds - noted.Int64(0) < kAddressNotedSeconds) return;
    database_.Run("REPLACE INTO known_addresses (player_id, address_hash, last_login_at) VALUES (?, ?, ?)", playerId,
                  hash, seconds);
    // Runs after the write so that the new address counts among the 16 newest; a 17th pushes out
    // the one with the oldest login. Addresses not noted for 60 days go as well, however few there
    // are.
    database_.Run(
        "DELETE FROM known_addresses WHERE player_id = ?1 AND (last_login_at < ?2 OR address_hash NOT IN "
        "(SELECT address_hash FROM known_addresses WHERE player_id = ?1 ORDER BY last_login_at DESC LIMIT ?3))",
        playerId, seconds - kAddressKnownSeconds, kKnownAddressesPerPlayer);
}

// Checks the age itself, because old rows are removed only when NoteAddress writes for that
// player.
bool Accounts::HasLoggedInFrom(std::string_view playerId, std::string_view addressKey, engine::DateTime now) const {
    if (addressKey.empty()) return false;
    return database_
        .Query("SELECT 1 FROM known_addresses WHERE player_id = ? AND address_hash = ? AND last_login_at >= ?",
               playerId, AddressHash(playerId, addressKey), now.ToUnixSeconds() - kAddressKnownSeconds)
        .Step();
}

std::string Accounts::OpenSession(std::string_view playerId, protocol::IdentityKind way, engine::DateTime now) {
    std::string token = engine::RandomHex(kTokenBytes);
    database_.Run("INSERT INTO sessions (token_hash, player_id, begun_at, way) VALUES (?, ?, ?, ?)",
                  engine::HashToHex(token), playerId, now.ToUnixSeconds(), static_cast<int>(way));
    // In SQLite a LIMIT of -1 means no limit, so this skips the player's newest 20 sessions and
    // deletes the rest. The order is by sequence, since begun_at has whole seconds and can tie.
    database_.Run(
        "DELETE FROM sessions WHERE sequence IN "
        "(SELECT sequence FROM sessions WHERE player_id = ? ORDER BY sequence DESC LIMIT -1 OFFSET ?)",
        playerId, kSessionsPerPlayer);
    return token;
}

std::optional<Session> Accounts::SessionOf(std::string_view token) const {
    Session session{.tokenHash = engine::HashToHex(token)};
    auto row = database_.Query("SELECT player_id, begun_at FROM sessions WHERE token_hash = ?", session.tokenHash);
    if (!row.Step()) return std::nullopt;
    session.playerId = row.Text(0);
    session.begunAt = row.Int64(1);
    return session;
}

void Accounts::EndSessions(std::string_view playerId, std::string_view keptTokenHash) {
    // Compares hashes, so the caller passes a Session's tokenHash and not the token.
    database_.Run("DELETE FROM sessions WHERE player_id = ? AND token_hash != ?", playerId, keptTokenHash);
}

}  // namespace strivix::server
