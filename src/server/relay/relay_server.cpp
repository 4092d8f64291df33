#include "server/relay/relay_server.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace strivix::server {

using protocol::UdpHost;

namespace {

constexpr int kMaxConnections = 1024;
constexpr int kPollMilliseconds = 10;
constexpr std::chrono::seconds kTimeToShowTicket{5};

std::unique_ptr<UdpHost> Listen(const std::string& host, int port) {
    const auto address = UdpHost::Address::Resolve(host, port);
    std::unique_ptr<UdpHost> listening = address ? UdpHost::Listen(*address, kMaxConnections) : nullptr;
    if (!listening) throw std::runtime_error(fmt::format("the relay cannot listen on {}:{} (UDP, IPv4)", host, port));
    return listening;
}

}  // namespace

RelayServer::RelayServer(RelayTickets& tickets, const std::string& host, int port)
    : host_(Listen(host, port)),
      port_(host_->Port()),
      relay_(tickets, *this),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

void RelayServer::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (auto happening = host_->Poll(kPollMilliseconds)) {
            engine::Guarded("relaying a message", [&] { Handle(std::move(*happening)); });
        }
        DismissLoiterers();
    }
}

void RelayServer::Handle(UdpHost::Happening happening) {
    using enum UdpHost::Happening::Kind;
    if (happening.kind == Connected) {
        joinDeadlines_[happening.connection] = std::chrono::steady_clock::now() + kTimeToShowTicket;
    } else if (happening.kind == Message) {
        relay_.Receive(happening.connection, std::move(happening.message));
    } else {
        joinDeadlines_.erase(happening.connection);
        relay_.Disconnect(happening.connection);
    }
}

void RelayServer::DismissLoiterers() {
    std::erase_if(joinDeadlines_, [this, now = std::chrono::steady_clock::now()](const auto& entry) {
        const auto& [connection, deadline] = entry;
        if (relay_.IsSeated(connection)) return true;
        if (now > deadline) Dismiss(connection);
        return now > deadline;
    });
}

}  // namespace strivix::server
