#include "server/accounts.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/text.h"

namespace strivix::server {
namespace {

constexpr std::size_t kPlayerIdDigits = 16;
constexpr std::size_t kTokenBytes = 32;
constexpr int kSessionsPerPlayer = 20;

std::optional<std::string> FirstText(engine::Statement rows) {
    return rows.Step() ? std::optional(rows.Text(0)) : std::nullopt;
}

}  // namespace

std::string Accounts::Create(engine::DateTime now, std::optional<std::uint64_t> seed) {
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

void Accounts::Link(std::string_view playerId, const Identity& identity) {
    database_.Run("REPLACE INTO identities (kind, hash, player_id) VALUES (?, ?, ?)", static_cast<int>(identity.kind),
                  engine::HashToHex(identity.secret), playerId);
}

void Accounts::Unlink(std::string_view playerId, protocol::IdentityKind kind) {
    database_.Run("DELETE FROM identities WHERE player_id = ? AND kind = ?", playerId, static_cast<int>(kind));
    if (kind == protocol::IdentityKind::Email) database_.Run("DELETE FROM passwords WHERE player_id = ?", playerId);
}

std::string Accounts::OpenSession(std::string_view playerId) {
    std::string token = engine::RandomHex(kTokenBytes);
    database_.Run("INSERT INTO sessions (token_hash, player_id) VALUES (?, ?)", engine::HashToHex(token), playerId);
    database_.Run(
        "DELETE FROM sessions WHERE sequence IN "
        "(SELECT sequence FROM sessions WHERE player_id = ? ORDER BY sequence DESC LIMIT -1 OFFSET ?)",
        playerId, kSessionsPerPlayer);
    return token;
}

std::optional<std::string> Accounts::PlayerOfSession(std::string_view token) const {
    return FirstText(database_.Query("SELECT player_id FROM sessions WHERE token_hash = ?", engine::HashToHex(token)));
}

}  // namespace strivix::server
