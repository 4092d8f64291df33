#include "server/shared_database.h"

namespace strivix::server {
namespace {

constexpr int kAborted = 4;  // SQLite's code for an operation that was aborted
// The file's pages are in the system's cache already, so each reader keeps only a few of its own.
constexpr std::string_view kReaderCache = "PRAGMA cache_size = -1024";  // KiB

}  // namespace

SharedDatabase::SharedDatabase(engine::Database writer, std::filesystem::path file)
    : connection(std::move(writer)), file_(std::move(file)) {}

// ---- Commits shared by a queue of calls

std::uint64_t SharedDatabase::Join() {
    if (!open_) {
        connection.Run("BEGIN IMMEDIATE");
        open_ = true;
        members_ = awaiting_ = 0;
        ++group_;
    }
    ++members_;
    return group_;
}

void SharedDatabase::Leave(bool awaitsCommit, std::exception_ptr cause) {
    if (!open_) return;
    if (awaitsCommit) ++awaiting_;
    if (!connection.InTransaction()) {
        // A failed write made the database roll the whole transaction back, the others' work with it.
        open_ = false;
        if (awaiting_ > 0) {
            failed_[group_] = {cause ? cause
                                     : std::make_exception_ptr(engine::SqliteError(
                                           kAborted, "A write of another request failed, and this one went with it.")),
                               awaiting_};
        }
        committed_ = group_;
        done_.notify_all();
        return;
    }
    if (queued == 0 || members_ >= kMostCallsInACommit) CommitGroup();
}

void SharedDatabase::CommitGroup() {
    open_ = false;
    try {
        connection.Run("COMMIT");
    } catch (...) {  // Whatever it was, each member must hear of it rather than wait on.
        if (awaiting_ > 0) failed_[group_] = {std::current_exception(), awaiting_};
        try {
            if (connection.InTransaction()) connection.Run("ROLLBACK");
        } catch (const engine::SqliteError&) {  // NOLINT(bugprone-empty-catch)
            // It has rolled back by itself.
        }
    }
    committed_ = group_;
    done_.notify_all();
}

void SharedDatabase::AwaitCommit(std::unique_lock<std::mutex>& lock, std::uint64_t group) {
    done_.wait(lock, [&] { return committed_ >= group; });
    const auto failure = failed_.find(group);
    if (failure == failed_.end()) return;
    const std::exception_ptr cause = failure->second.first;
    if (--failure->second.second <= 0) failed_.erase(failure);
    std::rethrow_exception(cause);
}

// ---- Readers beside the writer

engine::Database SharedDatabase::TakeReader() {
    {
        std::unique_lock lock(readersMutex_);
        readerFreed_.wait(lock, [&] { return !freeReaders_.empty() || readers_ < kMostReaders; });
        if (!freeReaders_.empty()) {
            engine::Database reader = std::move(freeReaders_.back());
            freeReaders_.pop_back();
            return reader;
        }
        ++readers_;
    }
    try {
        engine::Database reader(file_.string(), engine::Opening::ReadOnly);
        reader.Execute(std::string(kReaderCache));
        return reader;
    } catch (...) {
        const std::scoped_lock lock(readersMutex_);
        --readers_;
        readerFreed_.notify_one();
        throw;
    }
}

void SharedDatabase::GiveBack(engine::Database reader, bool healthy) {
    const std::scoped_lock lock(readersMutex_);
    if (healthy) {
        freeReaders_.push_back(std::move(reader));
    } else {
        --readers_;
    }
    readerFreed_.notify_one();
}

}  // namespace strivix::server
