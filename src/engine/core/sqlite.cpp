#include "engine/core/sqlite.h"

#include <sqlite3.h>

#include <cerrno>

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

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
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

Database::Database(const std::string& path, Opening opening) {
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
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return Statement(statement);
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
    database_.Execute(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed_) return;
    try {
        database_.Execute(nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    } catch (const SqliteError&) {  // NOLINT(bugprone-empty-catch)
        // After a full disk or an I/O error SQLite has already rolled back by itself.
    }
}

void Transaction::Commit() {
    database_.Execute(nested_ ? "RELEASE nested" : "COMMIT");
    committed_ = true;
}

}  // namespace engine
