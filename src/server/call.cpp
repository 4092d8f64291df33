#include "server/call.h"

#include "server/accounts.h"
#include "server/refusal.h"
#include "server/service_options.h"
#include "server/title_data.h"

namespace strivix::server {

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
    if (!lock_) lock_.lock();
    if (!transaction_) transaction_.emplace(database_.connection);
    return database_.connection;
}

void Call::Commit() {
    if (!transaction_) return;
    transaction_->Commit();
    transaction_.reset();
    lock_.unlock();
}

}  // namespace strivix::server
