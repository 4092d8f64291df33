#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/operation.h"

// Two peers simulate a match; the service only brings them together and passes their messages on.
namespace strivix::protocol {

struct RelayTicket {
    std::string ticket;  ///< Admits once, within half a minute, so that no login token travels over UDP.
    int port = 0;        ///< UDP, on the service's host.
    ENGINE_RECORD(ticket, port)
};

struct GetRelayTicket {
    static constexpr std::string_view kName = "GetRelayTicket";
    using Result = RelayTicket;
    ENGINE_RECORD()
};

/// A place in a session: 1 for its creator, 2 for who joins.
using PlayerNumber = int;
inline constexpr PlayerNumber kNoPlayer = 0;
inline constexpr int kSessionCapacity = 2;

/// An object's id names its maker, so that two peers can never choose the same.
inline constexpr int kObjectsPerPlayer = 1000;

inline constexpr std::size_t kMaxMessageBytes = 1200;
/// Of a remote call's arguments.
inline constexpr std::size_t kMaxCallBytes = 504;

/// Every message but State is reliable, and arrives in order.
struct RelayMessage {
    ENGINE_NESTED_ENUM(Kind,
                       Join,          // name: the ticket; data: properties, which a session must equal
                       Joined,        // player: oneself; name: the session's
                       PlayerJoined,  // also for oneself, and for those already there
                       PlayerLeft,    // their objects go with them
                       CloseSession,  // nobody else may join
                       LoadScene,     // from the master; name: the scene; data: whether it is additive
                       Spawn,         // name: the template; data: its pose
                       Despawn,       // from the object's authority
                       Authority,     // asks for an object; from the relay, says which player has it now
                       Call,          // data: [behaviour, call, arguments]
                       State,         // from the object's authority
                       Hello)         // its sender is at the game: sent once seated, and to each who joins

    Kind kind = Kind::Join;
    PlayerNumber player = kNoPlayer;  ///< The relay stamps the sender here.
    int object = 0;
    int tick = 0;
    std::string name;
    engine::Json data;
    ENGINE_RECORD(kind, player, object, tick, name, data)

    bool IsReliable() const { return kind != Kind::State; }
    /// Nothing for bytes that are malformed or too many.
    static std::optional<RelayMessage> Decode(std::string_view bytes);
};

}  // namespace strivix::protocol
