#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/sqlite.h"

namespace strivix::server {

/// The service's database: one connection that writes, and connections beside it that only read.
///
/// Calls that write take the writer in turn, holding `mutex`. Calls that queue up behind one another share one commit,
/// and so one sync of the disk: the first of them opens a transaction, each call's own work is a savepoint in it, and
/// the call that finds nobody queued behind it commits them all. A call returns only once its group is on the disk, so
/// that nothing is acknowledged that a crash could take back.
///
/// Calls that only read take a reader each and wait for no writer: a reader sees the file as the writer last
/// committed it, so never an open group, nor any part of an operation that is still under way.
struct SharedDatabase {
    /// Bounds how long the first of a busy queue waits for its commit.
    static constexpr int kMostCallsInACommit = 64;
    /// Reading is work for the cores, so more readers than that would only share them; a call waits for one.
    static constexpr int kMostReaders = 16;

    /// `file` is where `writer` has the database, in the write-ahead mode that lets readers beside it.
    SharedDatabase(engine::Database writer, std::filesystem::path file);

    engine::Database connection;
    std::mutex mutex;
    /// The calls waiting to take `mutex`.
    std::atomic<int> queued = 0;

    /// With `mutex` held: opens the group's transaction if need be, and answers the group that the call joins.
    std::uint64_t Join();
    /// With `mutex` held, as a call lets go of it, with its work kept or not: commits the open group unless another
    /// call queues to join it.
    /// `cause` is what made this call give up, which the others of its group hear too should their work have gone
    /// with its own.
    void Leave(bool awaitsCommit, std::exception_ptr cause = {});
    /// Waits, letting go of `lock` meanwhile, until the group is on the disk; throws what stopped its commit.
    void AwaitCommit(std::unique_lock<std::mutex>& lock, std::uint64_t group);

    /// A reader for the caller alone until it is given back, opened if none is free; waits while all are taken.
    engine::Database TakeReader();
    /// `healthy` is false for a reader that failed and might not have ended its transaction, which is closed instead.
    void GiveBack(engine::Database reader, bool healthy);

private:
    void CommitGroup();

    bool open_ = false;
    int members_ = 0, awaiting_ = 0;
    std::uint64_t group_ = 0, committed_ = 0;
    std::map<std::uint64_t, std::pair<std::exception_ptr, int>> failed_;  // what ended it, and who is still to hear
    std::condition_variable done_;

    std::filesystem::path file_;
    std::mutex readersMutex_;
    std::condition_variable readerFreed_;
    std::vector<engine::Database> freeReaders_;  // closed before the writer, which then leaves no log behind
    int readers_ = 0;                            // free or taken
};

}  // namespace strivix::server
