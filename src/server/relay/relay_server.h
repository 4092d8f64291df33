#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "protocol/udp_host.h"
#include "server/address_shares.h"
#include "server/relay/relay.h"

namespace strivix::server {

/// The relay on a UDP port, served by a thread of its own for as long as this lives.
///
/// Its places are shared by address. A connection that shows no ticket is dismissed as soon as one could have
/// arrived, and once every place is held, a newcomer is given the place of a connection that is still waiting for
/// its ticket, from the address that has the most of those, if it has more than one above the newcomer's own. A
/// seated player's place is never given away while the player speaks (the relay ends a seat that stays silent), so a
/// flood from any number of addresses keeps out neither a match under way nor an address that holds less than the
/// flood's. Connect requests are shared by address in the same way before the socket keeps anything for them, and a
/// player's traffic is held to what a match needs.
class RelayServer final : private Relay::Outlet, private protocol::UdpHost::Gate {
public:
    /// Throws if it cannot listen there. Port 0 picks a free one.
    RelayServer(RelayTickets& tickets, const std::string& host, int port);

    int Port() const { return port_; }

private:
    using Clock = std::chrono::steady_clock;
    using Due = std::pair<Clock::time_point, Relay::Connection>;

    struct Place {
        std::string address;
        std::optional<Clock::time_point> ticketDue;  ///< while it has shown no ticket
    };

    void Send(Relay::Connection to, const protocol::RelayMessage& message) override { host_->Send(to, message); }
    void Dismiss(Relay::Connection connection) override;
    bool Knock(const protocol::UdpHost::Address& from) override;
    void Settled(const protocol::UdpHost::Address& from) override;

    void Serve(const std::stop_token& stop);
    void Handle(protocol::UdpHost::Happening happening);
    void Admit(Relay::Connection connection);
    /// Makes room for `address` by dismissing a connection that waits for its ticket; false if none should go.
    bool MakeRoomFor(const std::string& address);
    /// Once it has shown its ticket, or is gone.
    void StopWaiting(Relay::Connection connection);
    void Forget(Relay::Connection connection);
    void DismissLoiterers();
    void LimitHandshakes();

    std::unique_ptr<protocol::UdpHost> host_;
    int port_;
    Relay relay_;
    std::vector<std::optional<Place>> places_;  ///< by connection
    AddressShares held_;                        ///< every place
    AddressShares waiting_;                     ///< the places of connections that have shown no ticket
    AddressShares handshakes_;                  ///< connections in the making
    std::set<Due> dueTickets_;
    std::jthread thread_;
};

}  // namespace strivix::server
