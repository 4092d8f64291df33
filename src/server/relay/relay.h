#pragma once

#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "protocol/realtime.h"
#include "server/relay/relay_tickets.h"

namespace strivix::server {

/// Pairs players into sessions, passes their messages on, and decides who has authority over each object.
/// It knows no socket. A message that is forbidden, or makes no sense, is dropped.
///
/// An account holds one seat at a time: its next Join ends the seat before. A seat whose player says nothing soon
/// after joining is given back, and a waiting session is offered to a newcomer while its first player has spoken or
/// joined a moment ago, so that a seat kept by the transport's keep-alives alone neither holds a place for long nor
/// catches a newcomer once it is stale. Saying something is not needed to be paired: a client that waits for its rival
/// before it says anything meets one who joins at about the same time, and then has the time to speak.
class Relay {
public:
    using Connection = int;

    /// How long a waiting session whose first player has said nothing is still offered: two who set out together
    /// meet, although their connections are made on a loaded link, each maybe after a lost request sent again.
    static constexpr double kSecondsFresh = 3;
    /// From joining to the first message. It leaves who was offered last, as it went stale, the time for a round trip
    /// on a slow mobile link, a lost message sent again and a frame.
    static constexpr double kSecondsToSpeak = kSecondsFresh + 2;

    class Outlet {
    public:
        virtual ~Outlet() = default;

        virtual void Send(Connection to, const protocol::RelayMessage& message) = 0;
        /// The relay has already forgotten the connection.
        virtual void Dismiss(Connection connection) = 0;
    };

    /// Keeps to the tickets' clock.
    Relay(RelayTickets& tickets, Outlet& outlet) : tickets_(tickets), outlet_(outlet) {}

    void Receive(Connection from, protocol::RelayMessage message);
    void Disconnect(Connection connection);
    bool IsSeated(Connection connection) const { return seats_.contains(connection); }
    /// Gives back the seats whose players have said nothing in time. Call it often.
    void DismissSilent();

private:
    using Due = std::pair<double, Connection>;

    struct Member {
        Connection connection;
        std::string playerId;
        double joined;
        bool spoken = false;
    };

    struct Session {
        std::string name;
        engine::Json properties;
        bool open = true;
        std::map<protocol::PlayerNumber, Member> members;  ///< The lowest number is the master.
        std::map<int, protocol::RelayMessage> objects;     ///< Each one's Spawn, with its authority as the player.
    };

    struct Seat {
        std::list<Session>::iterator session;
        protocol::PlayerNumber player;
        std::optional<double> speakBy;  ///< while its player has said nothing
    };

    void Join(Connection from, const protocol::RelayMessage& request);
    /// The oldest open session of these properties whose first player has spoken or has just joined, or else a new
    /// one.
    std::list<Session>::iterator FindOrOpen(const engine::Json& properties);
    void SeatIn(Connection from, std::list<Session>::iterator session, const std::string& playerId);
    /// Ends the seat and tells the outlet so.
    void Dismiss(Connection connection);
    void Welcome(const Session& session, protocol::PlayerNumber newcomer);
    /// Updates the session, and returns whether the message may go on.
    static bool Admit(Session& session, const protocol::RelayMessage& message);
    static bool AdmitSpawn(Session& session, const protocol::RelayMessage& spawn);
    void Broadcast(const Session& session, const protocol::RelayMessage& message, protocol::PlayerNumber except);

    RelayTickets& tickets_;
    Outlet& outlet_;
    std::list<Session> sessions_;
    std::map<Connection, Seat> seats_;
    std::map<std::string, Connection> seatOfPlayer_;
    std::set<Due> silent_;
    int sessionsOpened_ = 0;
};

}  // namespace strivix::server
