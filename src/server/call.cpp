#include "server/call.h"

#include "server/accounts.h"
#include "server/refusal.h"
#include "server/service_options.h"
#include "server/title_data.h"

namespace strivix::server {
namespace {

constexpr int kAborted = 4;  // SQLite's code for an operation that was aborted

}  // namespace

Call::Call(const ServiceOptions& options, const TitleData& titleData, SharedDatabase& database,
           PasswordGuard& passwords, std::string peer)
    : options_(options),
      titleData_(titleData),
      database_(database),
      passwords_(passwords),
      peer_(std::move(peer)),
      now_(options.clock->UtcNow()),
      lock_(database.mutex, std::defer_lock) {}

std::optional<std::string> Call::GetTitleData(std::string_view key) const {
    return titleData_.Get(key, now_.ToUnixSeconds());
}

void Call::Authenticate(std::string_view sessionToken) {
    std::optional<std::string> player = Accounts(Records()).PlayerOfSession(sessionToken);
    Commit();
    if (!player) throw Refusal(protocol::ErrorCode::NotAuthenticated, "Log in first.");
    playerId_ = std::move(*player);
}

engine::Database& Call::Records() {
    if (!lock_) {
        ++database_.queued;
        lock_.lock();
        --database_.queued;
    }
    if (!transaction_) {
        group_ = database_.Join();
        transaction_.emplace(database_.connection);
    }
    return database_.connection;
}

void Call::Commit() {
    if (!transaction_) return;
    transaction_->Commit();
    transaction_.reset();
    database_.Leave(true);
    try {
        database_.AwaitCommit(lock_, group_);
    } catch (...) {
        lock_.unlock();
        throw;
    }
    lock_.unlock();
}

void Call::Leave(std::exception_ptr cause) {
    if (!lock_) return;
    transaction_.reset();  // Only this call's own work is rolled back.
    database_.Leave(false, std::move(cause));
    lock_.unlock();
}

// ---- Commits shared by a queue of calls

std::uint64_t SharedDatabase::Join() {
    if (!open_) {
        connection.Execute("BEGIN IMMEDIATE");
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
        connection.Execute("COMMIT");
    } catch (...) {  // Whatever it was, each member must hear of it rather than wait on.
        if (awaiting_ > 0) failed_[group_] = {std::current_exception(), awaiting_};
        try {
            if (connection.InTransaction()) connection.Execute("ROLLBACK");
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

}  // namespace strivix::server
