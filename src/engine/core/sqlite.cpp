#include "engine/core/sqlite.h"

#include <sqlite3.h>

#include <cerrno>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

// A path as a URI, so that SQLite can be given options with it.
std::string FileUri(std::string_view path, std::string_view options) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        if (kPlain.find(c) != std::string_view::npos) {
            uri += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        }
    }
    uri += '?';
    uri += options;
    return uri;
}

std::string OpeningName(const std::string& path, Opening opening) {
    switch (opening) {
        case Opening::Writable: return path;
        case Opening::ReadOnly: return FileUri(path, "mode=ro");
        case Opening::Untouched: return FileUri(path, "immutable=1");
    }
    return path;
}

}  // namespace

bool SqliteError::IsDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

bool SqliteError::IsConstraint() const {
    return code_ == SQLITE_CONSTRAINT;
}

bool SqliteError::IsFull() const {
    return code_ == SQLITE_FULL || (code_ == SQLITE_IOERR && (systemError_ == ENOSPC || systemError_ == EDQUOT));
}

// ---- The statements that a connection has prepared, free to run again

class StatementCache {
public:
    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() {
        for (auto& [sql, statements] : free_) {
            for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
        }
    }

    /// A free statement of exactly this text, or null.
    sqlite3_stmt* Take(std::string_view sql) {
        const auto found = free_.find(sql);
        if (found == free_.end() || found->second.empty()) return nullptr;
        sqlite3_stmt* statement = found->second.back();
        found->second.pop_back();
        --count_;
        return statement;
    }

    /// Keeps a statement for the next use of its text, or finalizes it past the bound.
    void Give(sqlite3_stmt* statement) {
        sqlite3_reset(statement);  // which ends the read that a statement left unfinished holds
        sqlite3_clear_bindings(statement);
        if (count_ >= kMostKept) {
            sqlite3_finalize(statement);
            return;
        }
        const std::string_view sql = sqlite3_sql(statement);
        auto found = free_.find(sql);
        if (found == free_.end()) found = free_.emplace(std::string(sql), std::vector<sqlite3_stmt*>()).first;
        found->second.push_back(statement);
        ++count_;
    }

private:
    // More than the service and the game each run, so that only a text made up at run time is compiled again.
    static constexpr int kMostKept = 128;

    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, Hash, std::equal_to<>> free_;
    int count_ = 0;
};

void Statement::Release::operator()(sqlite3_stmt* statement) const {
    if (cache) {
        cache->Give(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

int Statement::Int(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

std::int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void Statement::Rewind() {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

void Statement::Check(int code) const {
    if (code == SQLITE_OK) return;
    sqlite3* connection = sqlite3_db_handle(statement_.get());
    throw SqliteError(code, sqlite3_errmsg(connection), sqlite3_system_errno(connection));
}

void Statement::BindInteger(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::BindAt(int index, double value) {
    Check(sqlite3_bind_double(statement_.get(), index, value));
}

void Statement::BindAt(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    Check(sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindAt(int index, std::nullopt_t) {
    Check(sqlite3_bind_null(statement_.get(), index));
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::DropCache::operator()(StatementCache* cache) const {
    delete cache;  // NOLINT(cppcoreguidelines-owning-memory): the deleter of the owning pointer
}

Database::Database(const std::string& path, Opening opening) : cache_(new StatementCache) {
    // SQLite otherwise counts every allocation under one lock for the whole process, which connections on several
    // threads would queue for. It can only be told before its first use.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
    sqlite3* connection = nullptr;
    const int flags = opening == Opening::Writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                   : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const int code = sqlite3_open_v2(OpeningName(path, opening).c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    if (code != SQLITE_OK) throw SqliteError(code, path + ": " + sqlite3_errstr(code));
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    Execute("PRAGMA foreign_keys = ON");
}

void Database::Execute(const std::string& script) {
    Check(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

Statement Database::Prepare(std::string_view sql) {
    if (sqlite3_stmt* kept = cache_->Take(sql)) return {kept, cache_.get()};
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // Only a statement of the whole text can be found by it again.
    const bool whole = statement != nullptr && std::string_view(sqlite3_sql(statement)) == sql;
    return {statement, whole ? cache_.get() : nullptr};
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::Checkpoint() {
    Check(sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

int Database::Finish(Statement statement) {
    while (statement.Step()) continue;
    return sqlite3_changes(connection_.get());
}

void Database::Check(int code) const {
    if (code != SQLITE_OK) {
        throw SqliteError(code, sqlite3_errmsg(connection_.get()), sqlite3_system_errno(connection_.get()));
    }
}

Transaction::Transaction(Database& database) : database_(database), nested_(database.InTransaction()) {
    database_.Run(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed_) return;
    try {
        if (nested_) {
            database_.Run("ROLLBACK TO nested");
            database_.Run("RELEASE nested");
        } else {
            database_.Run("ROLLBACK");
        }
    } catch (const SqliteError&) {  // NOLINT(bugprone-empty-catch)
        // After a full disk or an I/O error SQLite has already rolled back by itself.
    }
}

void Transaction::Commit() {
    database_.Run(nested_ ? "RELEASE nested" : "COMMIT");
    committed_ = true;
}

}  // namespace engine
