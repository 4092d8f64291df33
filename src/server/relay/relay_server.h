#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "protocol/udp_host.h"
#include "server/relay/relay.h"

namespace strivix::server {

/// The relay on a UDP port, served by a thread of its own for as long as this lives.
class RelayServer final : private Relay::Outlet {
public:
    /// Throws if it cannot listen there. Port 0 picks a free one.
    RelayServer(RelayTickets& tickets, const std::string& host, int port);

    int Port() const { return port_; }

private:
    void Send(Relay::Connection to, const protocol::RelayMessage& message) override { host_->Send(to, message); }
    void Dismiss(Relay::Connection connection) override { host_->Close(connection); }

    void Serve(const std::stop_token& stop);
    void Handle(protocol::UdpHost::Happening happening);
    void DismissLoiterers();

    std::unique_ptr<protocol::UdpHost> host_;
    int port_;
    Relay relay_;
    std::map<Relay::Connection, std::chrono::steady_clock::time_point> joinDeadlines_;
    std::jthread thread_;
};

}  // namespace strivix::server
