#include "server/relay/relay_server.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace strivix::server {

using protocol::UdpHost;

namespace {

// The connections that the relay holds at once, seated or still to show their ticket.
constexpr int kPlaces = 1024;
// Of those, what one address may hold: fifty players behind one address can all play online at once.
constexpr int kPlacesPerAddress = 64;
// Beside the places, for connections that are being made: the relay sees a connection only once it is made, and
// decides then whether it keeps it, which takes a free place at the socket's level.
constexpr int kHandshakeRoom = 1024;
// Of those, what one address may have in the making at once: a handshake lasts a round trip, and a player turned
// away tries again as though the request had been lost.
constexpr int kHandshakesPerAddress = 8;
// What a match needs, a few times over: each player sends 30 states a second for each of the few objects it has
// authority over, each of a few hundred bytes, and 10 calls, and at its start the spawns and the scene at once. What
// may wait for a rival is a few bursts of that, so that a burst the limits let through never drops a rival that
// reads, and a rival that falls seconds behind is let go before the game itself would give it up.
constexpr protocol::UdpHost::TrafficLimits kTrafficLimits{
    .messagesPerSecond = 300, .bytesPerSecond = 96 * 1024, .burstSeconds = 1, .maxWaitingBytes = 256 * 1024};
constexpr int kPollMilliseconds = 10;
// The game asks for its ticket before it connects and shows it as soon as the connection is made, so the ticket is
// due a round trip after that: a slow mobile link's, with a lost message sent again and a frame of the game's.
constexpr std::chrono::seconds kTimeToShowTicket{2};

std::unique_ptr<UdpHost> Listen(const std::string& host, int port) {
    const auto address = UdpHost::Address::Resolve(host, port);
    std::unique_ptr<UdpHost> listening = address ? UdpHost::Listen(*address, kPlaces + kHandshakeRoom) : nullptr;
    if (!listening) throw std::runtime_error(fmt::format("the relay cannot listen on {}:{} (UDP, IPv4)", host, port));
    listening->LimitPerHost(kPlacesPerAddress);
    listening->LimitTraffic(kTrafficLimits);
    return listening;
}

}  // namespace

RelayServer::RelayServer(RelayTickets& tickets, const std::string& host, int port)
    : host_(Listen(host, port)),
      port_(host_->Port()),
      relay_(tickets, *this),
      places_(kPlaces + kHandshakeRoom),
      held_({.perAddress = kPlacesPerAddress, .total = kPlaces}),
      waiting_({.perAddress = kPlaces, .total = kPlaces}),
      handshakes_({.perAddress = kHandshakesPerAddress, .total = kHandshakeRoom}),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

void RelayServer::Serve(const std::stop_token& stop) {
    host_->Guard(*this);
    while (!stop.stop_requested()) {
        if (auto happening = host_->Poll(kPollMilliseconds)) {
            engine::Guarded("relaying a message", [&] { Handle(std::move(*happening)); });
        }
        DismissLoiterers();
        relay_.DismissSilent();
    }
}

void RelayServer::Handle(UdpHost::Happening happening) {
    using enum UdpHost::Happening::Kind;
    const Relay::Connection connection = happening.connection;
    if (happening.kind == Connected) return Admit(connection);
    if (happening.kind != Message) return Forget(connection);
    const std::optional<Place>& place = places_.at(connection);
    if (!place) return;
    relay_.Receive(connection, std::move(happening.message));
    if (place && place->ticketDue && relay_.IsSeated(connection)) StopWaiting(connection);
}

void RelayServer::Admit(Relay::Connection connection) {
    std::string address = AddressKey(host_->RemoteAddress(connection).HostText());
    // Room is made only for an address that may take one more place.
    const bool mayHoldMore = held_.Of(address) < kPlacesPerAddress;
    if (!held_.Take(address) && !(mayHoldMore && held_.Full() && MakeRoomFor(address) && held_.Take(address))) {
        host_->Drop(connection);
        return;
    }
    waiting_.Take(address);
    const Clock::time_point due = Clock::now() + kTimeToShowTicket;
    places_.at(connection) = Place{std::move(address), due};
    dueTickets_.emplace(due, connection);
    LimitHandshakes();
}

bool RelayServer::MakeRoomFor(const std::string& address) {
    const std::optional<std::string> yielder = waiting_.Yielder(address);
    if (!yielder) return false;
    const auto oldest =
        std::ranges::find_if(dueTickets_, [&](const Due& due) { return places_.at(due.second)->address == *yielder; });
    if (oldest == dueTickets_.end()) return false;
    Dismiss(oldest->second);
    return true;
}

// Called as each connect request arrives, before the socket keeps anything for it. Once all the room is taken, the
// address with the most handshakes gives up its oldest, as places are given up.
bool RelayServer::Knock(const UdpHost::Address& from) {
    const std::string address = AddressKey(from.HostText());
    if (handshakes_.Take(address)) return true;
    if (!handshakes_.Full() || handshakes_.Of(address) >= kHandshakesPerAddress) return false;
    const std::optional<std::string> yielder = handshakes_.Yielder(address);
    const auto yielding = yielder ? UdpHost::Address::Resolve(*yielder, 0) : std::nullopt;
    return yielding && host_->AbandonHandshake(yielding->host) && handshakes_.Take(address);
}

void RelayServer::Settled(const UdpHost::Address& from) {
    handshakes_.GiveBack(AddressKey(from.HostText()));
}

void RelayServer::StopWaiting(Relay::Connection connection) {
    Place& place = *places_.at(connection);
    dueTickets_.erase({*place.ticketDue, connection});
    waiting_.GiveBack(place.address);
    place.ticketDue.reset();
}

void RelayServer::Forget(Relay::Connection connection) {
    std::optional<Place>& place = places_.at(connection);
    if (!place) return;
    relay_.Disconnect(connection);
    if (place->ticketDue) StopWaiting(connection);
    held_.GiveBack(place->address);
    place.reset();
    LimitHandshakes();
}

void RelayServer::Dismiss(Relay::Connection connection) {
    host_->Drop(connection);
    Forget(connection);
}

void RelayServer::DismissLoiterers() {
    const Clock::time_point now = Clock::now();
    while (!dueTickets_.empty() && dueTickets_.begin()->first < now) Dismiss(dueTickets_.begin()->second);
}

// Once the places are full, a connection from an address that holds as many as the most, or one fewer, would be
// dismissed as soon as it is made: it is not made at all, as though its first message had been lost, so a flood that
// connects again at once costs the relay a message and not a connection each time.
void RelayServer::LimitHandshakes() {
    const auto heaviest = held_.Heaviest();
    host_->LimitPerHost(held_.Full() && heaviest ? std::max(1, heaviest->held - 1) : kPlacesPerAddress);
}

}  // namespace strivix::server
