/*
 * Ties networked values and remote calls to the behaviour that owns them, and the behaviour to its
 * network object. Members enlist while they are constructed, and the owner keeps their bare
 * addresses. Before spawning, using a value throws, whereas a remote call is dropped with a
 * warning.
 */
#include "platform/network/network_behaviour.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/network/network_object.h"

namespace strivix::platform {

ReplicatedValue::ReplicatedValue(NetworkBehaviour* owner, std::string_view name) : owner_(*owner), name_(name) {
    owner->values_.push_back(this);
}

// A despawned object's last values stay readable for the rest of its frame.
void ReplicatedValue::RequireSpawned() const {
    if (!owner_.object_) throw std::logic_error(fmt::format("{} is used before its object is spawned", name_));
}

RemoteCallBase::RemoteCallBase(NetworkBehaviour* owner, CallFrom from, CallOn on)
    : from(from), on(on), owner_(*owner), index_(static_cast<int>(owner->calls_.size())) {
    owner->calls_.push_back(this);
}

void RemoteCallBase::Make(engine::Json::Array arguments) const {
    if (!owner_.IsSpawned()) return engine::LogWarning("Dropped a call of {}: it is not spawned", owner_.TypeName());
    owner_.object_->MakeCall(owner_, index_, std::move(arguments));
}

engine::Ref<NetworkRunner> NetworkBehaviour::Runner() const {
    return object_ ? object_->Runner() : nullptr;
}

bool NetworkBehaviour::IsSpawned() const {
    // Having an object is not enough, since object_ can still be set just after a despawn.
    return object_ && object_->IsSpawned();
}

bool NetworkBehaviour::HasAuthority() const {
    // Without an object the answer is false, so code that asks this first acts as a peer without
    // authority.
    return object_ && object_->HasAuthority();
}

}  // namespace strivix::platform
