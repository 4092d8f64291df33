#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StatementCache;

/// What every failing database call throws.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code_(code), systemError_(systemError) {}

    /// The file is no database or is corrupt, as opposed to being locked, full or forbidden.
    bool IsDamage() const;
    /// A UNIQUE, NOT NULL, CHECK or foreign-key rule refused the write.
    bool IsConstraint() const;
    /// The disk, or the user's quota on it, has no room for what was to be written.
    bool IsFull() const;

private:
    int code_;
    int systemError_;  // the errno of the failing system call, where there was one
};

/// A prepared statement and the cursor over its rows. It must not outlive its database.
class Statement {
public:
    /// Rewinds, then binds the values to the `?` marks in order. An empty optional is NULL.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        Rewind();
        [[maybe_unused]] int index = 0;
        (BindAt(++index, values), ...);
        return *this;
    }

    /// Moves to the next row; false when there is none.
    bool Step();

    // Columns of the current row, counted from 0. NULL reads as 0 or as the empty text.
    bool IsNull(int column) const;
    int Int(int column) const;
    std::int64_t Int64(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    /// Hands the statement back to its connection's cache, or finalizes it where there is none.
    struct Release {
        StatementCache* cache = nullptr;
        void operator()(sqlite3_stmt* statement) const;
    };

    Statement(sqlite3_stmt* statement, StatementCache* cache) : statement_(statement, Release{cache}) {}

    void Rewind();
    void Check(int code) const;
    void BindInteger(int index, std::int64_t value);
    void BindAt(int index, std::integral auto value) { BindInteger(index, static_cast<std::int64_t>(value)); }
    void BindAt(int index, double value);
    void BindAt(int index, std::string_view value);
    void BindAt(int index, std::nullopt_t);
    template <class T>
    void BindAt(int index, const std::optional<T>& value) {
        value ? BindAt(index, *value) : BindAt(index, std::nullopt);
    }

    std::unique_ptr<sqlite3_stmt, Release> statement_;
};

/// How far a connection may change what is on the disk.
enum class Opening {
    Writable,  ///< creates the file if need be
    ReadOnly,  ///< never writes the file, though it may add the index of its write-ahead log beside it
    /// Reads the file alone, as if from read-only media: no locks, no write-ahead log, nothing written anywhere. Only
    /// for a file that nothing else changes meanwhile.
    Untouched,
};

/// One connection, for one thread at a time. Foreign keys are enforced; a locked file is waited for. It keeps the
/// statements that it has prepared, so that running the same text again costs no second compiling.
class Database {
public:
    explicit Database(const std::string& path, Opening opening = Opening::Writable);
    static Database InMemory() { return Database(":memory:"); }

    /// Runs statements that take no parameters: schemas and pragmas.
    void Execute(const std::string& script);

    Statement Prepare(std::string_view sql);

    /// `for (auto rows = db.Query("SELECT name FROM clubs WHERE id = ?", id); rows.Step();) Use(rows.Text(0));`
    template <class... Values>
    Statement Query(std::string_view sql, const Values&... values) {
        Statement statement = Prepare(sql);
        statement.Bind(values...);
        return statement;
    }

    /// Runs one statement to its end and returns the number of rows that it changed.
    template <class... Values>
    int Run(std::string_view sql, const Values&... values) {
        return Finish(Query(sql, values...));
    }

    std::int64_t LastInsertId() const;
    bool InTransaction() const;
    /// Copies the write-ahead log into the file and empties the log, which gives its room back to the disk.
    void Checkpoint();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };
    struct DropCache {
        void operator()(StatementCache* cache) const;
    };

    int Finish(Statement statement);
    void Check(int code) const;

    std::unique_ptr<sqlite3, Close> connection_;
    std::unique_ptr<StatementCache, DropCache> cache_;  // goes before the connection that its statements belong to
};

/// Undoes everything written during its life unless `Commit` is called. Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    bool nested_;
    bool committed_ = false;
};

}  // namespace engine
