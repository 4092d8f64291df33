#include "server/schema.h"

#include <array>

#include <fmt/format.h>

namespace strivix::server {
namespace {

// Step n takes the schema from version n to n + 1. Add steps; never edit one that has shipped.
constexpr std::array kMigrations{R"sql(
    CREATE TABLE players (
        id TEXT PRIMARY KEY,
        created_at INTEGER NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        language TEXT NOT NULL DEFAULT '',
        push_token_hash TEXT
    );
    CREATE TABLE identities (
        kind INTEGER NOT NULL,
        hash TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players,
        PRIMARY KEY (kind, hash),
        UNIQUE (player_id, kind)
    );
    CREATE TABLE passwords (
        player_id TEXT PRIMARY KEY REFERENCES players,
        email TEXT NOT NULL,
        username TEXT NOT NULL,
        hash TEXT NOT NULL
    );
    CREATE TABLE sessions (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        token_hash TEXT NOT NULL UNIQUE,
        player_id TEXT NOT NULL REFERENCES players
    );
    CREATE INDEX sessions_by_player ON sessions (player_id);
    CREATE TABLE locations (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id TEXT NOT NULL REFERENCES players,
        country_code TEXT NOT NULL,
        UNIQUE (player_id, country_code)
    );
    CREATE TABLE user_data (
        player_id TEXT NOT NULL REFERENCES players,
        key TEXT NOT NULL,
        is_public INTEGER NOT NULL DEFAULT 0,
        value TEXT NOT NULL,
        PRIMARY KEY (player_id, key)
    );
    CREATE TABLE statistics (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id TEXT NOT NULL REFERENCES players,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        UNIQUE (player_id, name)
    );
    CREATE INDEX leaderboards ON statistics (name, value DESC, sequence);
)sql",
                                 R"sql(
    ALTER TABLE players ADD COLUMN rival INTEGER NOT NULL DEFAULT 0;
)sql"};

int SchemaVersion(engine::Database& database) {
    engine::Statement row = database.Query("PRAGMA user_version");
    return row.Step() ? row.Int(0) : 0;
}

void Migrate(engine::Database& database) {
    engine::Transaction transaction(database);
    for (auto version = SchemaVersion(database); version < std::ssize(kMigrations); ++version) {
        database.Execute(kMigrations.at(version));
        database.Execute(fmt::format("PRAGMA user_version = {}", version + 1));
    }
    transaction.Commit();
}

}  // namespace

engine::Database OpenDatabase(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    engine::Database database(file.string());
    try {
        if (const int version = SchemaVersion(database); version > std::ssize(kMigrations)) {
            throw std::runtime_error(fmt::format("{} has schema version {}, and this program knows only up to {}",
                                                 file.string(), version, kMigrations.size()));
        }
        database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        Migrate(database);
    } catch (const engine::SqliteError& error) {
        // A damaged file is left as it is, for whoever can mend it; the message says which one it is.
        throw std::runtime_error(fmt::format("{} cannot be read: {}", file.string(), error.what()));
    }
    return database;
}

}  // namespace strivix::server
