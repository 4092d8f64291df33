/*
 * Runs one peer's side of a session: it joins through a RealtimeLink, spawns and removes networked
 * objects, and moves messages between them and the relay. Each update exchanges messages, handles
 * the inbox, looks for the end of the link and then runs fixed ticks; the late update renders the
 * objects and sends their states. Arriving messages queue in inbox_, which stands still during a
 * scene load. A shutdown is only marked when asked for and carried out at the start of the next
 * update.
 */
#include "platform/network/network_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace strivix::platform {

using namespace engine;
using protocol::RelayMessage;
using Kind = RelayMessage::Kind;

namespace {

// With 60 ticks a second, this gives at most 30 states a second for each object.
constexpr int kTicksBetweenStates = 2;

/// What the relay passes on from a peer, stamped with that peer's number.
bool SaysThePeer(RelayMessage::Kind kind) {
    switch (kind) {
        case Kind::Join:
        case Kind::Joined:
        case Kind::PlayerJoined:
        case Kind::PlayerLeft:
        case Kind::CloseSession: return false;
        default: return true;
    }
}

struct SpawnData {
    Vec3 position{};
    Vec3 rotation{};
    bool transferable = false;  ///< For the relay.
    ENGINE_RECORD(position, rotation, transferable)
};

}  // namespace

void NetworkRunner::Start(Realtime& realtime, Session session) {
    if (state_ != State::Idle) return LogError("A network runner serves one session only");
    session_ = std::move(session);
    link_ = realtime.Join(session_.properties);
    state_ = State::Starting;
}

void NetworkRunner::Shutdown(ShutdownReason reason) {
    // The first reason stands; later requests change nothing.
    if (std::exchange(state_, State::ShuttingDown) != State::ShuttingDown) reason_ = reason;
}

void NetworkRunner::CloseSession() {
    Send({.kind = Kind::CloseSession});
}

void NetworkRunner::Send(RelayMessage message) {
    message.tick = tick_;
    if (!link_) return;
    link_->Send(message);
    ++messagesSent_;
}

void NetworkRunner::OnUpdate() {
    if (state_ == State::ShuttingDown) return FinishShutdown();
    // Messages are handled before the ticks, so that the ticks see the newest states and
    // authority.
    Exchange();
    HandleInbox();
    NoticeEndOfLink();
    RunTicks();
}

void NetworkRunner::OnLateUpdate() {
    for (const Ref<NetworkObject>& object : Objects()) object->Render();
    SendStates();
    Exchange();  // What this frame has sent need not wait for the next.
}

void NetworkRunner::Exchange() {
    if (!link_) return;
    std::vector<protocol::RelayMessage> arrived = link_->Exchange();
    messagesReceived_ += static_cast<int>(arrived.size());
    std::ranges::move(arrived, std::back_inserter(inbox_));
}

void NetworkRunner::HandleInbox() {
    // Tested again before each message, since handling one may begin a load or ask for a shutdown.
    // What is left in the queue waits for the load to finish.
    while (!inbox_.empty() && loadsPending_ == 0 && state_ != State::ShuttingDown) {
        const RelayMessage message = std::move(inbox_.front());
        inbox_.pop_front();
        Handle(message);
        const bool granted = message.kind == Kind::Authority && message.player == localPlayer_;
        if (granted) break;  // Whoever waits for it must get to see it.
    }
}

void NetworkRunner::Handle(const RelayMessage& message) {
    // A peer's own number is left out here, and PlayersHeard adds it back.
    if (SaysThePeer(message.kind) && message.player != localPlayer_) heard_.insert(message.player);
    switch (message.kind) {
        case Kind::Joined:
            localPlayer_ = message.player;
            sessionName_ = message.name;
            state_ = State::Running;
            Send({.kind = Kind::Hello});
            return onStarted.Raise();
        case Kind::PlayerJoined:
            // Who was here first hears this peer's hello on its own arrival.
            if (players_.contains(localPlayer_)) Send({.kind = Kind::Hello});
            players_.insert(message.player);
            return onPlayerJoined.Raise(message.player);
        case Kind::PlayerLeft: return RemovePlayer(message.player);
        case Kind::Hello: return;
        case Kind::LoadScene:
            // The name comes from another peer, so a scene that this session does not list is
            // ignored.
            if (!session_.scenes.contains(message.name)) return;
            return BeginLoad(message.name, message.data.AsBool() ? LoadMode::Additive : LoadMode::Single);
        case Kind::Spawn: Build(message, {}); return;
        default: return HandleForObject(message);
    }
}

void NetworkRunner::HandleForObject(const RelayMessage& message) {
    const auto entry = objects_.find(message.object);
    // A message can arrive for an object that has already been removed here, and is then dropped.
    if (entry == objects_.end() || !entry->second) return;
    // A copy, because Remove erases the map entry that `entry` refers to.
    const Ref<NetworkObject> object = entry->second;
    switch (message.kind) {
        case Kind::Despawn: return Remove(object);
        case Kind::Authority: return object->SetAuthority(message.player);
        case Kind::Call: return object->ReceiveCall(message);
        case Kind::State: return object->ReadState(message);
        default: return;
    }
}

void NetworkRunner::NoticeEndOfLink() {
    // The ending is looked at only once the inbox is empty, so messages that came before it are
    // still handled, even if a load holds them up for several frames.
    const std::optional<ShutdownReason> ending = link_ && inbox_.empty() ? link_->Ending() : std::nullopt;
    if (!ending) return;
    link_.reset();
    // A link that ends before Joined has been handled is a failed start, which keeps this object
    // and raises no event.
    if (state_ != State::Starting) return Shutdown(*ending);
    state_ = State::StartFailed;
    reason_ = *ending;
}

void NetworkRunner::FinishShutdown() {
    for (const Ref<NetworkObject>& object : Objects()) Remove(object);
    link_.reset();
    players_.clear();
    heard_.clear();
    Self()->Destroy();
    onShutdown.Raise(reason_);
}

void NetworkRunner::RunTicks() {
    if (state_ != State::Running) return;
    // Time left over is carried on: a frame of 0.04 s from zero runs two ticks and keeps about
    // 0.0067 s, while a very short frame may run none.
    for (untickedSeconds_ += Time::Delta(); untickedSeconds_ >= kTickSeconds; untickedSeconds_ -= kTickSeconds) {
        ++tick_;
        for (const Ref<NetworkObject>& object : Objects()) object->Tick();
    }
}

void NetworkRunner::SendStates() {
    // Counted in ticks and not frames, so a high frame rate sends no more states. A frame that ran
    // several ticks still sends one state for each object.
    if (tick_ - lastStateTick_ < kTicksBetweenStates) return;
    lastStateTick_ = tick_;
    for (const Ref<NetworkObject>& object : Objects()) {
        if (object->HasAuthority()) Send({.kind = Kind::State, .object = object->Id(), .data = object->WriteState()});
    }
}

void NetworkRunner::LoadScene(const std::string& name, LoadMode mode) {
    if (!IsMaster() || !session_.scenes.contains(name)) return LogError("This peer may not load the scene {}", name);
    // The data is true for an additive load, which is how Handle reads it.
    Send({.kind = Kind::LoadScene, .name = name, .data = mode == LoadMode::Additive});
    BeginLoad(name, mode);
}

void NetworkRunner::BeginLoad(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        for (const Ref<NetworkObject>& object : Objects()) Remove(object);
    }
    // A count and not a flag, so that with two loads under way the inbox stays closed until both
    // are done.
    ++loadsPending_;
    onSceneLoadStart.Raise();
    Scenes::Load(name, mode, {this, &NetworkRunner::FinishLoad});
}

void NetworkRunner::FinishLoad() {
    --loadsPending_;
    onSceneLoadDone.Raise();
}

Ref<NetworkObject> NetworkRunner::Spawn(const Template& source, Vec3 position, Quat rotation, const Prepare& prepare) {
    if (state_ != State::Running) return {};
    // The id is the player's block plus a running count from 1, so peers can number objects
    // without asking each other. With blocks of 1000, player 2 would begin at 2001. It holds as
    // long as no peer spawns more than its block has room for.
    RelayMessage spawn{.kind = Kind::Spawn,
                       .player = localPlayer_,
                       .object = localPlayer_ * protocol::kObjectsPerPlayer + ++objectsSpawned_,
                       .name = source.key,
                       .data = ToJson(SpawnData{position, ToEuler(rotation)})};
    return Build(spawn, [&](NetworkObject& object) {
        // Known only now, because the flag is a field of the template's NetworkObject.
        spawn.data.Set("transferable", object.transferable_);
        Send(spawn);  // Ahead of any call that the object makes as it comes to life.
        if (prepare) prepare(object);
    });
}

Ref<NetworkObject> NetworkRunner::Build(const RelayMessage& spawn, const Prepare& prepare) {
    // Both local spawns and those of other peers pass here, so the list of templates binds both.
    const std::optional<SpawnData> data = FromJson<SpawnData>(spawn.data);
    if (!data || !session_.templates.contains(spawn.name)) {
        LogWarning("Refused to spawn something that this session does not list");
        return {};
    }
    Ref<NetworkObject> object;
    InstantiatePrepared(spawn.name, {}, [&](Object& root) {
        root.SetLocalPose(data->position, FromEuler(data->rotation), root.LocalScale());
        // Entered in the map and attached before `prepare` and the enable steps, so these can
        // already find its id, runner and authority.
        object = objects_[spawn.object] = root.Get<NetworkObject>();
        object->Attach(*this, spawn.object, spawn.player);
        if (prepare) prepare(*object);
    });
    object->AnnounceSpawn();
    return object;
}

void NetworkRunner::Despawn(Ref<NetworkObject> object) {
    if (!object || !object->HasAuthority()) return;
    // Sent before Remove, which sets the object's id to 0.
    Send({.kind = Kind::Despawn, .object = object->Id()});
    Remove(object);
}

int NetworkRunner::PlayersHeard() const {
    return static_cast<int>(std::ranges::count_if(
        players_, [this](PlayerNumber player) { return player == localPlayer_ || heard_.contains(player); }));
}

void NetworkRunner::RemovePlayer(PlayerNumber player) {
    players_.erase(player);
    heard_.erase(player);
    // Raised before the removal, so that listeners can still reach the player's objects.
    onPlayerLeft.Raise(player);
    for (const Ref<NetworkObject>& object : Objects()) {
        if (object->Authority() == player) Remove(object);
    }
}

void NetworkRunner::Remove(Ref<NetworkObject> object) {
    // Must come before Detach, which zeroes the id that is the key here.
    objects_.erase(object->Id());
    object->Detach();
    object->Self()->Destroy();
}

// A snapshot, so that callbacks may spawn or despawn while a caller loops over it; erasing from
// objects_ directly would upset such a loop. Entries whose object is gone are left out.
std::vector<Ref<NetworkObject>> NetworkRunner::Objects() const {
    std::vector<Ref<NetworkObject>> objects;
    for (const auto& [id, object] : objects_) {
        if (object) objects.push_back(object);
    }
    return objects;
}

}  // namespace strivix::platform
