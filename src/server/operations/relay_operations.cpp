/*
 * Gives a logged-in player a relay ticket issued for the caller's own id, never one taken from the
 * request, and refuses with NotFound when the service's options hold no relay tickets.
 */
#include "protocol/realtime.h"
#include "server/operations.h"
#include "server/relay/relay_tickets.h"
#include "server/service_options.h"

namespace strivix::server {
namespace {

protocol::RelayTicket OnGetRelayTicket(Call& call, const protocol::GetRelayTicket&) {
    const auto& tickets = call.Options().relayTickets;
    if (!tickets) throw Refusal(protocol::ErrorCode::NotFound, "This service has no relay.");
    return tickets->Issue(call.PlayerId());
}

}  // namespace

void AddRelayOperations(Operations& operations) {
    operations.Add(OnGetRelayTicket, Access::LoggedIn, Effect::ReadsOnly);
}

}  // namespace strivix::server
