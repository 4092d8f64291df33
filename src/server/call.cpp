#include "server/call.h"

#include "server/accounts.h"
#include "server/refusal.h"
#include "server/service_options.h"
#include "server/title_data.h"

namespace strivix::server {

Call::Call(const ServiceOptions& options, const TitleData& titleData, SharedDatabase& database,
           PasswordGuard& passwords, SessionUses& sessions, StorageGuard& storage, std::string peer, Effect effect)
    : options_(options),
      titleData_(titleData),
      database_(database),
      passwords_(passwords),
      sessions_(sessions),
      storage_(storage),
      peer_(std::move(peer)),
      now_(options.clock->UtcNow()),
      effect_(effect),
      lock_(database.mutex, std::defer_lock) {}

std::optional<std::string> Call::GetTitleData(std::string_view key) const {
    return titleData_.Get(key, now_.ToUnixSeconds());
}

// A session that a write is about to end is still good for this call, as it would be had the call come a moment
// earlier; only what is committed counts, so a call never waits for the writer to learn who makes it.
void Call::Authenticate(std::string_view sessionToken) {
    std::optional<Session> session = Accounts(Snapshot()).SessionOf(sessionToken);
    if (effect_ == Effect::Writes) EndSnapshot();
    if (!session) throw Refusal(protocol::ErrorCode::NotAuthenticated, "Log in first.");
    if (!sessions_.Use(session->tokenHash, session->begunAt, now_.ToUnixSeconds())) {
        throw Refusal(protocol::ErrorCode::NotAuthenticated, "The session has ended. Log in again.");
    }
    session_ = std::move(*session);
}

engine::Database& Call::Records() {
    if (effect_ == Effect::ReadsOnly) return Snapshot();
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
    EndSnapshot();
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
    EndSnapshot();
    if (!lock_) return;
    transaction_.reset();  // Only this call's own work is rolled back.
    database_.Leave(false, std::move(cause));
    lock_.unlock();
}

engine::Database& Call::Snapshot() {
    if (!reader_) {
        reader_.emplace(database_.TakeReader());
        try {
            reader_->Run("BEGIN");  // The snapshot is taken at the first read.
        } catch (...) {
            database_.GiveBack(std::move(*reader_), false);
            reader_.reset();
            throw;
        }
    }
    return *reader_;
}

void Call::EndSnapshot() {
    if (!reader_) return;
    bool healthy = true;
    try {
        if (reader_->InTransaction()) reader_->Run("COMMIT");
    } catch (const engine::SqliteError&) {
        healthy = false;
    }
    database_.GiveBack(std::move(*reader_), healthy);
    reader_.reset();
}

}  // namespace strivix::server
