/*
 * Joins players to a relay in the same process. A link passes its messages straight to the relay,
 * whose answers wait in an inbox for that connection until the link's next Exchange.
 */
#include "main/desktop/embedded_relay.h"

#include <utility>

namespace strivix {

using protocol::RelayMessage;

class EmbeddedRelay::Link final : public platform::RealtimeLink {
public:
    Link(EmbeddedRelay& owner, server::Relay::Connection connection) : owner_(owner), connection_(connection) {}

    ~Link() override {
        // Disconnecting comes before the erasing, so that anything the relay still sends to this
        // connection goes too.
        owner_.relay_.Disconnect(connection_);
        owner_.inboxes_.erase(connection_);
        owner_.dismissed_.erase(connection_);
    }

    void Send(const RelayMessage& message) override {
        if (owner_.dismissed_.contains(connection_)) return;
        // The trip through JSON gives the relay a message as decoded from text; one that does not
        // decode is dropped.
        if (auto arrived = RelayMessage::Decode(engine::ToJsonText(message))) {
            owner_.relay_.Receive(connection_, std::move(*arrived));
        }
    }

    std::vector<RelayMessage> Exchange() override {
        // Silent connections are dismissed on this call, so the links' polling drives it.
        owner_.relay_.DismissSilent();
        return std::exchange(owner_.inboxes_[connection_], {});
    }

    std::optional<platform::ShutdownReason> Ending() const override {
        if (!owner_.dismissed_.contains(connection_)) return std::nullopt;
        return platform::ShutdownReason::DisconnectedByServerLogic;
    }

    double RoundTripSeconds() const override { return 0; }

private:
    EmbeddedRelay& owner_;
    server::Relay::Connection connection_;
};

std::unique_ptr<platform::RealtimeLink> EmbeddedRelay::Join(engine::Json properties) {
    auto link = std::make_unique<Link>(*this, ++linksMade_);
    // The link above has already raised the count, so connection 1 gets the ticket of player "1".
    const std::string ticket = tickets_.Issue(std::to_string(linksMade_)).ticket;
    link->Send({.kind = RelayMessage::Kind::Join, .name = ticket, .data = std::move(properties)});
    return link;
}

void EmbeddedRelay::Send(server::Relay::Connection to, const RelayMessage& message) {
    inboxes_[to].push_back(message);
}

}  // namespace strivix
