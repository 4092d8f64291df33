#pragma once

#include <list>
#include <map>
#include <string>

#include "protocol/realtime.h"
#include "server/relay/relay_tickets.h"

namespace strivix::server {

/// Pairs players into sessions, passes their messages on, and decides who has authority over each object.
/// It knows no socket. A message that is forbidden, or makes no sense, is dropped.
class Relay {
public:
    using Connection = int;

    class Outlet {
    public:
        virtual ~Outlet() = default;

        virtual void Send(Connection to, const protocol::RelayMessage& message) = 0;
        virtual void Dismiss(Connection connection) = 0;
    };

    Relay(RelayTickets& tickets, Outlet& outlet) : tickets_(tickets), outlet_(outlet) {}

    void Receive(Connection from, protocol::RelayMessage message);
    void Disconnect(Connection connection);
    bool IsSeated(Connection connection) const { return seats_.contains(connection); }

private:
    struct Member {
        Connection connection;
        std::string playerId;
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
    };

    void Join(Connection from, const protocol::RelayMessage& request);
    std::list<Session>::iterator FindOrOpen(const engine::Json& properties, const std::string& playerId);
    void Welcome(const Session& session, protocol::PlayerNumber newcomer);
    /// Updates the session, and returns whether the message may go on.
    static bool Admit(Session& session, const protocol::RelayMessage& message);
    static bool AdmitSpawn(Session& session, const protocol::RelayMessage& spawn);
    void Broadcast(const Session& session, const protocol::RelayMessage& message, protocol::PlayerNumber except);

    RelayTickets& tickets_;
    Outlet& outlet_;
    std::list<Session> sessions_;
    std::map<Connection, Seat> seats_;
    int sessionsOpened_ = 0;
};

}  // namespace strivix::server
