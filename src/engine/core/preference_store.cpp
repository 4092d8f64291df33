#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/sqlite.h"

// The main thread appends to SQLite's write-ahead log and never syncs: what the kernel holds outlives the process. A
// second connection, on a thread of its own, does the part that waits for the disk.
namespace engine {
namespace {

using Value = PreferenceStore::Value;
using Values = std::map<std::string, Value, std::less<>>;

/// Writes come in bursts; one sync serves all that fall within this time.
constexpr std::chrono::milliseconds kSyncDelay(500);

constexpr const char* kSetUp = R"(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    PRAGMA wal_autocheckpoint = 0;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);
)";

/// Moves the log into the database file and syncs both, soon after each request.
class DiskSyncer {
public:
    explicit DiskSyncer(const std::string& file) : database_(file) {
        // Reading joins the log, so that this connection, which closes last, is the one to tidy it away.
        database_.Execute("PRAGMA synchronous = FULL; SELECT count(*) FROM preferences");
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Request() {
        const std::lock_guard lock(mutex_);
        requested_ = true;
        wake_.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        while (AwaitRequest(stop)) {
            try {
                database_.Execute("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const SqliteError& error) {
                LogError("The preferences could not be synced: {}", error.what());
            }
        }
    }

    bool AwaitRequest(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return requested_; });
        wake_.wait_for(lock, stop, kSyncDelay, [] { return false; });
        requested_ = false;
        return !stop.stop_requested();
    }

    Database database_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool requested_ = false;
    std::jthread thread_;
};

Value ReadValue(const Statement& row) {
    const std::string type = row.Text(1);
    if (type == "integer") return row.Int(2);
    if (type == "real") return static_cast<float>(row.Real(2));
    return row.Text(2);
}

/// Nothing when the file is damaged.
std::optional<Values> Load(Database& database) {
    try {
        database.Execute(kSetUp);
        if (Statement check = database.Query("PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok") return {};
        Values values;
        for (Statement rows = database.Query("SELECT key, typeof(value), value FROM preferences"); rows.Step();) {
            values.emplace(rows.Text(0), ReadValue(rows));
        }
        return values;
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) throw;
        return {};
    }
}

void SetAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
    LogError("The preferences are damaged. They were set aside as {}", aside);
}

}  // namespace

struct PreferenceStore::State {
    Values values;
    /// Keys whose rows differ from `values`.
    std::set<std::string, std::less<>> unsaved;
    std::optional<DiskSyncer> syncer;
    std::optional<Database> database;

    void WriteUnsaved() {
        Transaction transaction(*database);
        for (const std::string& key : unsaved) WriteRow(key);
        transaction.Commit();
        syncer->Request();
    }

    void WriteRow(const std::string& key) {
        if (const auto found = values.find(key); found != values.end()) {
            const auto write = [&](const auto& value) {
                database->Run("REPLACE INTO preferences VALUES (?, ?)", key, value);
            };
            std::visit(write, found->second);
        } else {
            database->Run("DELETE FROM preferences WHERE key = ?", key);
        }
    }
};

PreferenceStore::PreferenceStore() : state_(std::make_unique<State>()) {}

PreferenceStore::PreferenceStore(const std::string& file) : state_(std::make_unique<State>()) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::optional<Values> values = Load(state_->database.emplace(file));
    if (!values) {
        SetAside(file);  // While it is still open: closing would otherwise write the log into the damaged file.
        values = Load(state_->database.emplace(file));
    }
    state_->values = std::move(values).value_or(Values());
    state_->syncer.emplace(file);
}

PreferenceStore::~PreferenceStore() {
    Save();
}

const Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = state_->values.find(key);
    return found == state_->values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); !old || *old != value) {
        state_->values.insert_or_assign(std::string(key), std::move(value));
        state_->unsaved.emplace(key);
    }
    Save();
}

void PreferenceStore::Delete(std::string_view key) {
    if (state_->values.erase(std::string(key)) > 0) state_->unsaved.emplace(key);
    Save();
}

void PreferenceStore::DeleteAll() {
    for (const auto& entry : state_->values) state_->unsaved.insert(entry.first);
    state_->values.clear();
    Save();
}

bool PreferenceStore::Save() {
    try {
        if (state_->database && !state_->unsaved.empty()) state_->WriteUnsaved();
    } catch (const SqliteError& error) {
        LogError("The preferences could not be written: {}", error.what());
        return false;
    }
    state_->unsaved.clear();
    return true;
}

}  // namespace engine
