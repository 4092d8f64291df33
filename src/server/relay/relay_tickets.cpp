/*
 * Issues and redeems single-use tickets, keeping just their hashes, so the plain ticket leaves
 * with the reply and is not stored here.
 */
#include "server/relay/relay_tickets.h"

#include "engine/core/crypto.h"

namespace strivix::server {

protocol::RelayTicket RelayTickets::Issue(const std::string& playerId) {
    constexpr std::size_t kTicketBytes = 24;
    const double now = clock_.Seconds();
    const std::string ticket = engine::RandomHex(kTicketBytes);
    const std::scoped_lock lock(mutex_);
    // This sweep also clears out expired tickets that nobody came to redeem.
    std::erase_if(byHash_, [&](const auto& old) { return old.second.playerId == playerId || old.second.expiry < now; });
    byHash_[engine::HashToHex(ticket)] = {playerId, now + kLifetimeSeconds};
    return {ticket, port_};
}

std::optional<std::string> RelayTickets::Redeem(const std::string& ticket) {
    const std::scoped_lock lock(mutex_);
    // Extracting before the time check uses the ticket up either way, and under the lock two
    // threads cannot both redeem it.
    const auto entry = byHash_.extract(engine::HashToHex(ticket));
    if (!entry || entry.mapped().expiry < clock_.Seconds()) return std::nullopt;
    return entry.mapped().playerId;
}

}  // namespace strivix::server
