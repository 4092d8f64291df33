/*
 * Joins a relay in steps: a ticket from the backend, a name look-up on the slow channel, then a
 * UDP connection whose first message is the join. A Link holds the state of one such attempt, and
 * its owner drives it by calling Exchange, which polls the host and returns the messages that
 * arrived. Failures at any step end up in ending_, after which the link neither sends nor polls.
 * Look-ups and goodbyes block, so they run on the client's channel.
 */
#include "platform/client/relay_client.h"

#include <chrono>

#include "protocol/udp_host.h"

namespace strivix::platform {

using protocol::RelayMessage;
using protocol::UdpHost;

namespace {

constexpr UdpHost::Connection kRelay = 0;
constexpr std::chrono::seconds kLongestGoodbye{2};
constexpr int kGoodbyePollMilliseconds = 20;

// Expects a URL with a scheme. What follows the two slashes is cut at the first colon or slash, so
// game:8443/api gives game.
std::string HostOf(std::string_view url) {
    url.remove_prefix(url.find("//") + 2);
    return std::string(url.substr(0, url.find_first_of(":/")));
}

// Keeps polling after the close so that it can complete, and drops messages that still come in. It
// returns at the first event of another kind, or after two seconds.
void SayGoodbye(UdpHost& host) {
    host.Close(kRelay);
    const auto deadline = std::chrono::steady_clock::now() + kLongestGoodbye;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto happening = host.Poll(kGoodbyePollMilliseconds);
        if (happening && happening->kind != UdpHost::Happening::Kind::Message) return;
    }
}

}  // namespace

// host_ stays null until the address is known, and connected_ stays false until the relay answers.
// Messages sent before that are dropped, not queued.
class RelayClient::Link final : public RealtimeLink, public engine::Tracked {
public:
    Link(RelayClient& client, engine::Json properties)
        : client_(client), join_{.kind = RelayMessage::Kind::Join, .data = std::move(properties)} {
        client.backend_.Call(protocol::GetRelayTicket{}, {this, &Link::OnTicket}, {this, &Link::Fail});
    }

    ~Link() override {
        // With no connection, or one that has already ended, there is nobody to take leave of, and
        // the host is simply destroyed.
        if (!connected_ || ending_) return;
        // The work takes over the host, which thus outlives the link, and the destructor does not
        // wait for the goodbye.
        client_.slowWork_.Run([host = std::shared_ptr(std::move(host_))](const auto&) { SayGoodbye(*host); });
    }

    void Send(const RelayMessage& message) override {
        if (connected_ && !ending_) host_->Send(kRelay, message);
    }

    std::vector<RelayMessage> Exchange() override {
        std::vector<RelayMessage> messages;
        // The ending is checked on each turn because Handle may set it. Messages gathered before
        // it are still returned.
        while (host_ && !ending_) {
            std::optional<UdpHost::Happening> happening = host_->Poll();
            if (!happening) break;
            Handle(std::move(*happening), messages);
        }
        return messages;
    }

    std::optional<ShutdownReason> Ending() const override { return ending_; }
    double RoundTripSeconds() const override { return connected_ ? host_->RoundTripSeconds(kRelay) : 0; }

private:
    using MaybeAddress = std::optional<UdpHost::Address>;

    void OnTicket(const protocol::RelayTicket& ticket) {
        join_.name = ticket.ticket;
        client_.slowWork_.Request(
            [host = client_.host_, port = ticket.port] { return UdpHost::Address::Resolve(host, port); },
            engine::Callback<MaybeAddress>(this, &Link::OnAddress));
    }

    void OnAddress(MaybeAddress address) {
        if (address) host_ = UdpHost::Connect(*address);
        // Covers both a name that did not resolve and a connection that could not be started.
        if (!host_) Fail();
    }

    void Fail() { ending_ = ShutdownReason::Error; }

    void Handle(UdpHost::Happening happening, std::vector<RelayMessage>& messages) {
        using enum UdpHost::Happening::Kind;
        switch (happening.kind) {
            case Connected:
                // Must be set before the next line, since Send drops messages while it is false.
                connected_ = true;
                Send(join_);
                break;
            case Message: messages.push_back(std::move(happening.message)); break;
            case ClosedByPeer: ending_ = ShutdownReason::DisconnectedByServerLogic; break;
            case TimedOut: ending_ = ShutdownReason::CloudTimeout; break;
            case LetGo: Fail(); break;  // only a listening host lets a connection go
        }
    }

    RelayClient& client_;
    RelayMessage join_;
    std::unique_ptr<UdpHost> host_;
    bool connected_ = false;
    std::optional<ShutdownReason> ending_;
};

RelayClient::RelayClient(Backend& backend, const std::string& serviceUrl)
    : backend_(backend), host_(HostOf(serviceUrl)) {}

// Returns at once, with the ticket still on its way; a failure shows later through Ending. The
// link keeps a reference to this client, which must outlive it.
std::unique_ptr<RealtimeLink> RelayClient::Join(engine::Json properties) {
    return std::make_unique<Link>(*this, std::move(properties));
}

}  // namespace strivix::platform
