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
/// after joining is given back, and a waiting session is offered to a newcomer only once its first player has spoken,
/// so that a seat kept by the transport's keep-alives alone neither holds a place nor catches a newcomer. A newcomer
/// who finds only sessions whose first players have not spoken yet waits, for as long as they may take to speak, to
/// join the first of them that does, so that two players who join together still meet.
class Relay {
public:
    using Connection = int;

    /// From joining to the first message: a round trip on a slow mobile link, a lost message sent again and a frame.
    static constexpr double kSecondsToSpeak = 2;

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
    /// Whether it has shown a good ticket: seated, or soon to be.
    bool IsSeated(Connection connection) const { return seats_.contains(connection) || joining_.contains(connection); }
    /// Gives back the seats whose players have said nothing in time, and seats those who have waited long enough.
    /// Call it often.
    void DismissSilent();

private:
    using Due = std::pair<double, Connection>;

    struct Member {
        Connection connection;
        std::string playerId;
        bool spoken = false;
    };

    struct Session {
        std::string name;
        engine::Json properties;
        bool open = true;
        std::map<protocol::PlayerNumber, Member> members;  ///< The lowest number is the master.
        std::map<int, protocol::RelayMessage> objects;     ///< Each one's Spawn, with its authority as the player.
    };

    struct Joining {
        std::string playerId;
        engine::Json properties;
        double until;  ///< when it stops waiting for a session's first player to speak
    };

    struct Seat {
        std::list<Session>::iterator session;
        protocol::PlayerNumber player;
        std::optional<double> speakBy;  ///< while its player has said nothing
    };

    void Join(Connection from, const protocol::RelayMessage& request);
    /// Seats it in an open session whose first player has spoken, or else waits for one that has not yet, or else
    /// seats it in a new one.
    void Place(Connection from, Joining joining);
    /// Places again those who wait, in the order in which they came.
    void PlaceJoining();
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
    std::map<Connection, Joining> joining_;
    std::set<Due> joiningUntil_;
    int sessionsOpened_ = 0;
};

}  // namespace strivix::server
