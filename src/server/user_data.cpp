/*
 * Reads and writes one player's rows in the database, where each statement is bound to the
 * player's id, so one object never reaches another player's texts. Nothing is cached: every call
 * is a query of its own. Sizes come from user_data_sizes, the texts themselves from user_data.
 */
#include "server/user_data.h"

namespace strivix::server {

using protocol::DataPermission;

std::optional<UserData::Entry> UserData::Get(std::string_view key) const {
    auto row =
        database_.Query("SELECT value, is_public FROM user_data WHERE player_id = ? AND key = ?", playerId_, key);
    if (!row.Step()) return std::nullopt;
    return Entry{row.Text(0), row.Int(1) != 0 ? DataPermission::Public : DataPermission::Private};
}

void UserData::Set(std::string_view key, std::string_view value, DataPermission permission) {
    // The whole row is written, permission included, so setting a public text again without naming
    // a permission makes it private.
    database_.Run("REPLACE INTO user_data (player_id, key, value, is_public) VALUES (?, ?, ?, ?)", playerId_, key,
                  value, permission == DataPermission::Public);
}

void UserData::Remove(std::string_view key) {
    database_.Run("DELETE FROM user_data WHERE player_id = ? AND key = ?", playerId_, key);
}

std::int64_t UserData::Bytes() const {
    // A sum over no rows is NULL in SQL, which coalesce turns into 0.
    auto row = database_.Query("SELECT coalesce(sum(bytes), 0) FROM user_data_sizes WHERE player_id = ?", playerId_);
    return row.Step() ? row.Int64(0) : 0;
}

std::int64_t UserData::BytesOf(std::string_view key) const {
    auto row = database_.Query("SELECT bytes FROM user_data_sizes WHERE player_id = ? AND key = ?", playerId_, key);
    return row.Step() ? row.Int64(0) : 0;
}

int UserData::Count() const {
    auto row = database_.Query("SELECT count(*) FROM user_data WHERE player_id = ?", playerId_);
    return row.Step() ? row.Int(0) : 0;
}

}  // namespace strivix::server
