#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/callback.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"
#include "protocol/realtime.h"

namespace strivix::platform {

using protocol::kNoPlayer;
using protocol::PlayerNumber;

class NetworkBehaviour;
class NetworkObject;
class NetworkRunner;

/// Who may make a remote call: any peer, or only the one with authority over the object.
enum class CallFrom { Anyone, Authority };
/// Where it runs. If that includes the caller it runs there at once, after being sent.
enum class CallOn { Everyone, Authority };

struct CallInfo {
    PlayerNumber sender = kNoPlayer;
    int tick = 0;
};

/// What a behaviour knows of one of its Networked members.
class ReplicatedValue {
public:
    ReplicatedValue(NetworkBehaviour* owner, std::string_view name);
    virtual ~ReplicatedValue() = default;
    ReplicatedValue(const ReplicatedValue&) = delete;
    ReplicatedValue& operator=(const ReplicatedValue&) = delete;

    virtual engine::Json Write() const = 0;
    virtual void Read(const engine::Json& json) = 0;
    virtual void NoticeChange() = 0;

protected:
    void RequireSpawned() const;

private:
    NetworkBehaviour& owner_;
    std::string_view name_;
};

/// What a behaviour knows of one of its RemoteCall members.
class RemoteCallBase {
public:
    RemoteCallBase(NetworkBehaviour* owner, CallFrom from, CallOn on);
    virtual ~RemoteCallBase() = default;
    RemoteCallBase(const RemoteCallBase&) = delete;
    RemoteCallBase& operator=(const RemoteCallBase&) = delete;

    /// Does nothing if the arguments are not the ones that it takes.
    virtual void Run(const engine::Json::Array& arguments) const = 0;

    const CallFrom from;
    const CallOn on;

protected:
    void Make(engine::Json::Array arguments) const;

private:
    NetworkBehaviour& owner_;
    int index_;
};

/// A component, beside a NetworkObject, that exists on both peers. Its Networked and RemoteCall members sign
/// themselves up with it, in the order in which they are declared.
class NetworkBehaviour : public engine::Component {
public:
    engine::Ref<NetworkObject> GetNetworkObject() const { return object_; }
    /// Empty unless it is spawned.
    engine::Ref<NetworkRunner> Runner() const;
    /// True from before its enable step until it is despawned.
    bool IsSpawned() const;
    bool HasAuthority() const;
    /// Of the remote call that is running.
    const CallInfo& CurrentCall() const { return currentCall_; }

protected:
    /// On both peers, after the enable step.
    virtual void Spawned() {}
    virtual void Despawned() {}
    /// Once a network tick, on the authority, and on the other peer if the object is simulated there too.
    virtual void OnNetworkTick() {}
    /// Once a frame on both peers, after the change callbacks.
    virtual void Render() {}

    /// Motion travels beside the Networked values. Unlike them it is never held back by a call on its way.
    virtual engine::Json WriteMotion() { return {}; }
    virtual void ReadMotion(const engine::Json& motion) {}

private:
    friend class NetworkObject;
    friend class RemoteCallBase;
    friend class ReplicatedValue;

    engine::Ref<NetworkObject> object_;
    std::vector<ReplicatedValue*> values_;
    std::vector<const RemoteCallBase*> calls_;
    CallInfo currentCall_;
};

/// A value that goes from the object's authority to the other peer. That peer may write its own copy, which holds until
/// the authority's next state. Using one before the object is spawned is a fault.
///
///     Networked<bool> boosting{this, "boosting", {this, &Player::OnBoostChanged}};
template <class T>
class Networked final : public ReplicatedValue {
public:
    /// `onChange` runs once in each frame in which the value has changed, on the writer too.
    Networked(NetworkBehaviour* owner, std::string_view name, engine::Action onChange = {})
        : ReplicatedValue(owner, name), onChange_(std::move(onChange)) {}

    const T& Get() const {
        RequireSpawned();
        return value_;
    }
    void Set(T value) {
        RequireSpawned();
        value_ = std::move(value);
    }

private:
    engine::Json Write() const override { return engine::ToJson(value_); }
    void Read(const engine::Json& json) override { value_ = engine::FromJson<T>(json).value_or(value_); }
    void NoticeChange() override {
        if (std::exchange(noticed_, value_) != value_) onChange_();
    }

    T value_{};
    T noticed_{};
    engine::Action onChange_;
};

/// A reliable call to the same behaviour on the other peer, in order with all other calls. One that the caller may not
/// make, or whose arguments are too long, is dropped with a warning.
///
///     RemoteCall<bool> RPC_EndGame{this, {this, &Player::OnEndGame}};
///     RPC_EndGame(false);
template <class... Args>
class RemoteCall final : public RemoteCallBase {
public:
    RemoteCall(NetworkBehaviour* owner, engine::Callback<Args...> handler, CallFrom from = CallFrom::Anyone,
               CallOn on = CallOn::Everyone)
        : RemoteCallBase(owner, from, on), handler_(std::move(handler)) {}

    void operator()(const Args&... args) const { Make(engine::Json::Array{engine::ToJson(args)...}); }

private:
    void Run(const engine::Json::Array& arguments) const override {
        if (arguments.size() != sizeof...(Args)) return;
        [[maybe_unused]] auto next = arguments.begin();
        const std::tuple<std::optional<Args>...> values{engine::FromJson<Args>(*next++)...};
        std::apply([this](const auto&... value) { (value && ...) ? handler_(*value...) : void(); }, values);
    }

    engine::Callback<Args...> handler_;
};

}  // namespace strivix::platform
