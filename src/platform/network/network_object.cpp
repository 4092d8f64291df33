/*
 * Gives a spawned object its identity and authority, and passes ticks, frames, states and remote
 * calls between the NetworkRunner and the behaviours below the object. Attach must come first,
 * since it sets the runner and collects the behaviours; AnnounceSpawn follows, and Detach ends it.
 * A behaviour is named on the wire by its place in behaviours_, so that list must have the same
 * order on both peers. States are taken from the current authority alone and are checked against
 * the calls exchanged so far.
 */
#include "platform/network/network_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "platform/network/network_runner.h"

namespace strivix::platform {

using namespace engine;
using protocol::RelayMessage;

ENGINE_COMPONENT(NetworkObject);

void NetworkObject::Describe(Description& description) {
    ENGINE_FIELDS(description, transferable_);
}

bool NetworkObject::HasAuthority() const {
    return runner_ && runner_->LocalPlayer() == authority_;
}

void NetworkObject::RequestAuthority() {
    if (runner_) runner_->Send({.kind = RelayMessage::Kind::Authority, .object = id_});
}

/// A step may despawn the object, and then the rest are spared.
template <class Step>
void NetworkObject::ForEachBehaviour(std::string_view during, Step step) {
    for (const Ref<NetworkBehaviour>& behaviour : behaviours_) {
        if (behaviour && runner_) Guarded(during, [&] { step(*behaviour); });
    }
}

void NetworkObject::Attach(NetworkRunner& runner, int id, PlayerNumber authority) {
    runner_ = &runner;
    id_ = id;
    authority_ = authority;
    // Taken once: WriteState, ReadState and the calls rely on these places, so a behaviour added
    // later takes no part.
    behaviours_ = Self()->GetAllInChildren<NetworkBehaviour>(Search::All);
    for (const Ref<NetworkBehaviour>& behaviour : behaviours_) behaviour->object_ = this;
}

void NetworkObject::AnnounceSpawn() {
    ForEachBehaviour("spawning", [](NetworkBehaviour& behaviour) { behaviour.Spawned(); });
}

void NetworkObject::Detach() {
    // Zeroing the id first makes a second Detach harmless, such as the one from OnDestroy after
    // the runner has removed the object. The runner is cleared last because ForEachBehaviour skips
    // everything without it, and Despawned would then not be heard.
    if (std::exchange(id_, 0) == 0) return;
    ForEachBehaviour("despawning", [](NetworkBehaviour& behaviour) { behaviour.Despawned(); });
    runner_ = nullptr;
}

void NetworkObject::SetAuthority(PlayerNumber player) {
    if (std::exchange(authority_, player) != player) lastStateTick_ = -1;  // Each peer counts its own ticks.
}

void NetworkObject::Tick() {
    if (!simulated_ && !HasAuthority()) return;
    ForEachBehaviour("a network tick", [](NetworkBehaviour& behaviour) {
        if (behaviour.IsLive()) behaviour.OnNetworkTick();
    });
}

void NetworkObject::Render() {
    ForEachBehaviour("a networked frame", [](NetworkBehaviour& behaviour) {
        // Done for disabled behaviours too, whereas their Render is skipped.
        for (ReplicatedValue* value : behaviour.values_) value->NoticeChange();
        if (behaviour.IsLive() && behaviour.IsSpawned()) behaviour.Render();
    });
}

Json NetworkObject::WriteState() const {
    Json::Array values;
    Json::Array motions;
    // Values form one flat list without names, while motions hold one entry for each behaviour,
    // even one with nothing to say. ReadState walks both in this same order.
    for (const Ref<NetworkBehaviour>& behaviour : behaviours_) {
        for (const ReplicatedValue* value : behaviour->values_) values.push_back(value->Write());
        motions.push_back(behaviour->WriteMotion());
    }
    return Json::Object{{"calls", callsExchanged_}, {"values", std::move(values)}, {"motions", std::move(motions)}};
}

void NetworkObject::ReadState(const RelayMessage& state) {
    const Json::Array& motions = state.data["motions"].Items();
    // Drops states from a former authority, repeated or late ones, and those whose motions could
    // not be matched to behaviours_ by index.
    if (state.player != authority_ || state.tick <= lastStateTick_ || motions.size() != behaviours_.size()) return;
    lastStateTick_ = state.tick;
    for (size_t i = 0; i < motions.size(); ++i) behaviours_[i]->ReadMotion(motions[i]);

    // With 5 calls counted here, a state written at 4 would undo what the fifth call did to the
    // values. Its motion has been applied all the same.
    if (state.data["calls"].AsInteger() < callsExchanged_) return;
    const Json::Array& values = state.data["values"].Items();
    auto next = values.begin();
    for (const Ref<NetworkBehaviour>& behaviour : behaviours_) {
        for (ReplicatedValue* value : behaviour->values_) {
            if (next != values.end()) value->Read(*next++);
        }
    }
}

void NetworkObject::MakeCall(NetworkBehaviour& behaviour, int index, Json::Array arguments) {
    const RemoteCallBase& call = *behaviour.calls_[index];
    if (call.from == CallFrom::Authority && !HasAuthority()) {
        return LogWarning("Dropped call {} of {}: it needs authority", index + 1, behaviour.TypeName());
    }
    if (Json(arguments).Dump().size() > protocol::kMaxCallBytes) {
        return LogWarning("Dropped call {} of {}: it is too long", index + 1, behaviour.TypeName());
    }
    // A call for everyone is sent and also run here. A call for the authority is run here if this
    // peer has authority, and otherwise only sent.
    if (call.on == CallOn::Everyone || !HasAuthority()) {
        const auto place = std::ranges::find(behaviours_, Ref(&behaviour)) - behaviours_.begin();
        runner_->Send({.kind = RelayMessage::Kind::Call, .object = id_, .data = Json::Array{place, index, arguments}});
        // Alone in the session, nobody would count the call on arrival, and the two counts would
        // drift apart.
        if (runner_->PlayerCount() > 1) ++callsExchanged_;
    }
    if (call.on == CallOn::Everyone || HasAuthority()) {
        RunCall(behaviour, index, arguments, {runner_->LocalPlayer(), runner_->Tick()});
    }
}

// Changes of authority come in order with the calls, so `authority_` is what the relay held when it passed this one on.
void NetworkObject::ReceiveCall(const RelayMessage& message) {
    // Counted before any check, because the sender has counted it whether or not it runs here.
    ++callsExchanged_;
    const Json::Array& parts = message.data.Items();
    if (parts.size() != 3) return;
    // The cast turns -1 into the largest size_t, so the single comparison below refuses negative
    // places as well as those past the end.
    const auto place = static_cast<size_t>(parts[0].AsInteger(-1));
    const auto index = static_cast<size_t>(parts[1].AsInteger(-1));
    if (place >= behaviours_.size() || index >= behaviours_[place]->calls_.size()) return;

    NetworkBehaviour& behaviour = *behaviours_[place];
    const RemoteCallBase& call = *behaviour.calls_[index];
    if (call.from == CallFrom::Authority && message.player != authority_) {
        return LogWarning("Dropped call {} of {}: its sender has no authority", index + 1, behaviour.TypeName());
    }
    if (call.on == CallOn::Authority && !HasAuthority()) return;
    RunCall(behaviour, static_cast<int>(index), parts[2].Items(), {message.player, message.tick});
}

void NetworkObject::RunCall(NetworkBehaviour& behaviour, int index, const Json::Array& arguments, CallInfo info) {
    // A call can lead to another on the same behaviour, so the outer call's sender and tick are
    // put back afterwards.
    const CallInfo outer = std::exchange(behaviour.currentCall_, info);
    Guarded("a remote call", [&] { behaviour.calls_[index]->Run(arguments); });
    behaviour.currentCall_ = outer;
}

}  // namespace strivix::platform
