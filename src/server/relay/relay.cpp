/*
 * Seats ticket holders in sessions and filters what they send each other. A connection's first
 * message has to be a Join with a valid ticket; after that Receive stamps each message with its
 * sender's number, Admit checks it against the session and updates the session, and Broadcast
 * passes on what was admitted. The seats, the player index and the silence deadlines describe the
 * same connections, so whatever Join and SeatIn add, Disconnect has to remove. Nothing here locks,
 * so the calls must not overlap.
 */
#include "server/relay/relay.h"

#include <algorithm>
#include <utility>

namespace strivix::server {

using namespace protocol;
using Kind = RelayMessage::Kind;

namespace {

constexpr std::size_t kMaxObjects = 32;

}  // namespace

void Relay::Receive(Connection from, RelayMessage message) {
    const auto seat = seats_.find(from);
    if (seat == seats_.end()) return Join(from, message);
    Session& session = *seat->second.session;
    // Replaces whatever number the client sent, since the ownership checks in Admit rely on it.
    message.player = seat->second.player;
    // Only the first message gets in here: the exchange empties speakBy, and the old value is
    // needed to find the entry in silent_.
    if (const std::optional<double> due = std::exchange(seat->second.speakBy, std::nullopt)) {
        silent_.erase({*due, from});
        session.members.at(message.player).spoken = true;
    }
    // A granted change of authority goes back to its sender as well; other messages go to everyone
    // else.
    if (Admit(session, message))
        Broadcast(session, message, message.kind == Kind::Authority ? kNoPlayer : message.player);
}

void Relay::Join(Connection from, const RelayMessage& request) {
    const auto playerId = request.kind == Kind::Join ? tickets_.Redeem(request.name) : std::nullopt;
    if (!playerId) return outlet_.Dismiss(from);
    // Has to come before the lines below: Disconnect erases the player's entry in seatOfPlayer_,
    // which would otherwise be the new one, and may erase the very session that FindOrOpen had
    // picked.
    if (const auto before = seatOfPlayer_.find(*playerId); before != seatOfPlayer_.end()) Dismiss(before->second);
    seatOfPlayer_[*playerId] = from;
    SeatIn(from, FindOrOpen(request.data), *playerId);
}

std::list<Relay::Session>::iterator Relay::FindOrOpen(const engine::Json& properties) {
    // At second 100, a silent first player who joined at 98 is still offered, and one who joined
    // at 96 is not.
    const double freshSince = tickets_.GetClock().Seconds() - kSecondsFresh;
    const auto fitting = std::ranges::find_if(sessions_, [&](const Session& session) {
        const Member& first = session.members.begin()->second;
        return session.open && session.properties == properties && (first.spoken || first.joined > freshSince);
    });
    if (fitting != sessions_.end()) return fitting;
    return sessions_.insert(sessions_.end(), Session{"match-" + std::to_string(++sessionsOpened_), properties});
}

void Relay::SeatIn(Connection from, std::list<Session>::iterator session, const std::string& playerId) {
    const auto player = static_cast<PlayerNumber>(session->members.size()) + 1;
    const double now = tickets_.GetClock().Seconds();
    session->members[player] = {from, playerId, now};
    session->open = player < kSessionCapacity;  // A seat that falls vacant is never given away.
    // The same value goes into the seat and into silent_, because the entry is later looked up by
    // it.
    const double speakBy = now + kSecondsToSpeak;
    seats_[from] = {session, player, speakBy};
    silent_.emplace(speakBy, from);
    Welcome(*session, player);
}

// The seat goes first, so an outlet that calls Disconnect again, as RelayServer does, finds none
// and the call returns at once.
void Relay::Dismiss(Connection connection) {
    Disconnect(connection);
    outlet_.Dismiss(connection);
}

// The set is ordered by deadline, so the first one still ahead ends the loop. Each Dismiss removes
// its own entry by way of Disconnect, which is what lets the loop advance.
void Relay::DismissSilent() {
    const double now = tickets_.GetClock().Seconds();
    while (!silent_.empty() && silent_.begin()->first <= now) Dismiss(silent_.begin()->second);
}

void Relay::Welcome(const Session& session, PlayerNumber newcomer) {
    const Connection connection = session.members.at(newcomer).connection;
    outlet_.Send(connection, {.kind = Kind::Joined, .player = newcomer, .name = session.name});
    for (const auto& [player, member] : session.members) {
        outlet_.Send(connection, {.kind = Kind::PlayerJoined, .player = player});
    }
    for (const auto& [id, spawn] : session.objects) outlet_.Send(connection, spawn);
    Broadcast(session, {.kind = Kind::PlayerJoined, .player = newcomer}, newcomer);
}

bool Relay::Admit(Session& session, const RelayMessage& message) {
    const auto object = session.objects.find(message.object);
    const bool exists = object != session.objects.end();
    const bool owned = exists && object->second.player == message.player;
    switch (message.kind) {
        case Kind::CloseSession: session.open = false; return false;
        case Kind::LoadScene:
            if (message.player != session.members.begin()->first) return false;
            // Unless the data reads as true, the objects are forgotten, so that a later newcomer
            // is not sent them.
            if (!message.data.AsBool()) session.objects.clear();
            return true;
        case Kind::Spawn: return AdmitSpawn(session, message);
        case Kind::Despawn:
            if (owned) session.objects.erase(object);
            return owned;
        case Kind::Authority:
            if (!exists || !object->second.data["transferable"].AsBool()) return false;
            // Changes the stored Spawn, so both later ownership checks and newcomers see the new
            // owner.
            object->second.player = message.player;
            return true;
        case Kind::Call: return exists;
        case Kind::State: return owned;
        case Kind::Hello: return true;
        default: return false;
    }
}

bool Relay::AdmitSpawn(Session& session, const RelayMessage& spawn) {
    // Each player spawns from its own block of ids: were a block 1000 long, player 2 would have
    // 2000 to 2999. The emplace turns down an id already in use.
    return spawn.object / kObjectsPerPlayer == spawn.player && session.objects.size() < kMaxObjects &&
           session.objects.emplace(spawn.object, spawn).second;
}

void Relay::Disconnect(Connection connection) {
    const auto seat = seats_.extract(connection);
    if (!seat) return;
    Session& session = *seat.mapped().session;
    const PlayerNumber player = seat.mapped().player;
    seatOfPlayer_.erase(session.members.at(player).playerId);
    session.members.erase(player);
    // Goes by present authority: an object that another player took over stays, and one that this
    // player took over goes.
    std::erase_if(session.objects, [&](const auto& object) { return object.second.player == player; });
    Broadcast(session, {.kind = Kind::PlayerLeft, .player = player}, kNoPlayer);
    // `session` may dangle from here on; the deadline is still readable because the seat was
    // extracted from its map.
    if (session.members.empty()) sessions_.erase(seat.mapped().session);
    if (seat.mapped().speakBy) silent_.erase({*seat.mapped().speakBy, connection});
}

void Relay::Broadcast(const Session& session, const RelayMessage& message, PlayerNumber except) {
    for (const auto& [player, member] : session.members) {
        if (player != except) outlet_.Send(member.connection, message);
    }
}

}  // namespace strivix::server
