#include "server/schema.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "server/write_ahead_log.h"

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
)sql",
                                 // The rivals are worked out at each read of the board, and stored nowhere.
                                 R"sql(
    DELETE FROM statistics WHERE player_id IN (SELECT id FROM players WHERE rival = 1);
    DELETE FROM players WHERE rival = 1;
    ALTER TABLE players DROP COLUMN rival;
)sql",
                                 // The addresses that each player has logged in from lately, each hashed with the
                                 // player's id, so that guessing at an account from elsewhere does not slow them.
                                 R"sql(
    CREATE TABLE known_addresses (
        player_id TEXT NOT NULL REFERENCES players,
        address_hash TEXT NOT NULL,
        last_login_at INTEGER NOT NULL,
        PRIMARY KEY (player_id, address_hash)
    ) WITHOUT ROWID;
)sql",
                                 // When each session began, and by which way in. Those begun before this was known
                                 // end at once, and their games log in again.
                                 R"sql(
    ALTER TABLE sessions ADD COLUMN begun_at INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE sessions ADD COLUMN way INTEGER NOT NULL DEFAULT -1;
)sql",
                                 // What each key of the user data takes, so that an account's quota is added up
                                 // without reading its values. The triggers keep it for every write, the operator's
                                 // too: a REPLACE deletes without a trigger and then inserts.
                                 R"sql(
    CREATE TABLE user_data_sizes (
        player_id TEXT NOT NULL,
        key TEXT NOT NULL,
        bytes INTEGER NOT NULL,
        PRIMARY KEY (player_id, key)
    ) WITHOUT ROWID;
    INSERT INTO user_data_sizes
        SELECT player_id, key, length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) FROM user_data;
    CREATE TRIGGER user_data_inserted AFTER INSERT ON user_data BEGIN
        REPLACE INTO user_data_sizes VALUES
            (NEW.player_id, NEW.key, length(CAST(NEW.key AS BLOB)) + length(CAST(NEW.value AS BLOB)));
    END;
    CREATE TRIGGER user_data_updated AFTER UPDATE ON user_data BEGIN
        DELETE FROM user_data_sizes WHERE player_id = OLD.player_id AND key = OLD.key;
        REPLACE INTO user_data_sizes VALUES
            (NEW.player_id, NEW.key, length(CAST(NEW.key AS BLOB)) + length(CAST(NEW.value AS BLOB)));
    END;
    CREATE TRIGGER user_data_deleted AFTER DELETE ON user_data BEGIN
        DELETE FROM user_data_sizes WHERE player_id = OLD.player_id AND key = OLD.key;
    END;
)sql"};

// Past a checkpoint the write-ahead log is cut back to this size, so that a burst of writes holds no room for long.
constexpr int kLogSizeLimit = 4 << 20;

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

std::filesystem::path Beside(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file) += suffix;
}

// The database and its journals are written where it lies, and SQLite would otherwise open a file that it cannot write
// for reading only and fail at the first write.
void RequireWritable(const std::filesystem::path& file) {
    for (const std::filesystem::path& path : {file.parent_path(), file, Beside(file, "-wal"), Beside(file, "-shm")}) {
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) continue;
        const int reason = errno;
        if (reason != ENOENT) {
            throw std::runtime_error(fmt::format("cannot write to {}: {}", path.string(), std::strerror(reason)));
        }
    }
}

std::runtime_error Damaged(const std::filesystem::path& file, std::string_view problem) {
    return std::runtime_error(fmt::format(
        "{} is damaged ({}). The service has not started and has left the file as it was: restore it from a backup, "
        "or move it away to start with no players.",
        file.string(), problem));
}

// Read before SQLite sees the log, which it would cut short at the damage and then, at the first checkpoint, delete.
void CheckLog(const std::filesystem::path& file, const std::filesystem::path& log) {
    const std::optional<std::string> damage = FindDamageInLog(log, file);
    if (!damage) return;
    throw std::runtime_error(fmt::format(
        "{} is damaged ({}). The service has not started and has left it and {} as they were: restore both from a "
        "backup. Moved away, the log takes with it the saves that it holds and that the database lacks.",
        log.string(), *damage, file.string()));
}

// Reads every page and the schema's version, and writes nothing: a damaged file stays as it is for whoever mends it.
void CheckStored(const std::filesystem::path& file) {
    // A write-ahead log, which a kill leaves or another program's connection keeps, is read with the file under its
    // locks. Without one the file is all there is, and is read alone, which adds nothing beside it either.
    const bool logged = std::filesystem::exists(Beside(file, "-wal"));
    if (logged) CheckLog(file, Beside(file, "-wal"));
    engine::Database database(file.string(), logged ? engine::Opening::ReadOnly : engine::Opening::Untouched);
    engine::Statement check = database.Query("PRAGMA quick_check(1)");
    if (const std::string verdict = check.Step() ? check.Text(0) : "no verdict"; verdict != "ok") {
        throw Damaged(file, verdict);
    }
    const int version = SchemaVersion(database);
    if (version < 0) {
        throw std::runtime_error(fmt::format(
            "{} has the schema version {}, which no version of the service writes: it is damaged, or another "
            "program's. The service has not started and has left the file as it was.",
            file.string(), version));
    }
    if (version > std::ssize(kMigrations)) {
        throw std::runtime_error(fmt::format(
            "{} was written by a newer version of the service (schema version {}; this one knows up to {}). Run that "
            "version or a later one; this one has left the file as it was.",
            file.string(), version, kMigrations.size()));
    }
}

}  // namespace

engine::Database OpenDatabase(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    RequireWritable(file);
    try {
        if (std::filesystem::exists(file)) CheckStored(file);
        engine::Database database(file.string());
        database.Execute(fmt::format(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA journal_size_limit = {}", kLogSizeLimit));
        Migrate(database);
        return database;
    } catch (const engine::SqliteError& error) {
        if (error.IsDamage()) throw Damaged(file, error.what());
        throw std::runtime_error(fmt::format("{} cannot be opened: {}", file.string(), error.what()));
    }
}

}  // namespace strivix::server
