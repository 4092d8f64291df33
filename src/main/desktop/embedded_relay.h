#pragma once

#include <map>
#include <set>

#include "platform/realtime.h"
#include "server/relay/relay.h"

namespace strivix {

/// The real relay inside the process, with no network. A player waits in it alone, until a bot steps in; tests join it
/// twice.
class EmbeddedRelay final : public platform::Realtime, private server::Relay::Outlet {
public:
    explicit EmbeddedRelay(const engine::Clock& clock) : tickets_(clock), relay_(tickets_, *this) {}

    /// Each link counts as another player, and must end before this does.
    std::unique_ptr<platform::RealtimeLink> Join(engine::Json properties) override;

private:
    class Link;

    void Send(server::Relay::Connection to, const protocol::RelayMessage& message) override;
    void Dismiss(server::Relay::Connection connection) override { dismissed_.insert(connection); }

    server::RelayTickets tickets_;
    server::Relay relay_;
    std::map<server::Relay::Connection, std::vector<protocol::RelayMessage>> inboxes_;
    std::set<server::Relay::Connection> dismissed_;
    int linksMade_ = 0;
};

}  // namespace strivix
