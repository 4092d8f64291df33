#pragma once

#include <memory>

#include "app/common.h"
#include "app/constants.h"
#include "platform/services.h"
#include "pvp/qvd_network_controller.h"

namespace strivix {

/// The other peer, played by a test on the embedded relay. It says exactly what it is told to, honest or not.
class ScriptedRival {
public:
    using Message = protocol::RelayMessage;
    static constexpr int kPlayer = 2;

    /// A remote call: the place of its behaviour on the object, and its own place in the behaviour.
    struct Call {
        int behaviour = 0;
        int index = 0;
    };
    static constexpr Call kSetDisplayInfo{0, 0};
    static constexpr Call kShield{2, 5}, kAcquireBall{2, 8};
    static constexpr Call kGoal{1, 4};

    /// Says hello as soon as it is seated, as a game does, but not again to who joins after it.
    explicit ScriptedRival(int level)
        : link(platform::Get().realtime.Join(
              Json::Object{{"level", level}, {"netVersion", Constants::PVP_NET_VERSION}})) {
        link->Send({.kind = Message::Kind::Hello});
    }

    int Spawn(const std::string& source, Vec3 position = {}) {
        const int id = kPlayer * protocol::kObjectsPerPlayer + ++spawned;
        link->Send({.kind = Message::Kind::Spawn,
                    .object = id,
                    .name = source,
                    .data = Json::Object{{"position", ToJson(position)}}});
        return id;
    }

    void Make(int object, Call call, Json::Array arguments = {}) {
        link->Send({.kind = Message::Kind::Call,
                    .object = object,
                    .data = Json::Array{call.behaviour, call.index, std::move(arguments)}});
    }

    void TakeAuthority(int object) { link->Send({.kind = Message::Kind::Authority, .object = object}); }

    /// The state of one of its own objects: the values of all its behaviours in order, and no motion.
    void Publish(int object, Json::Array values, int behaviours = 1) {
        link->Send({.kind = Message::Kind::State,
                    .object = object,
                    .tick = ++ticks,
                    .data = Json::Object{
                        {"calls", kAnyCalls}, {"values", std::move(values)}, {"motions", Json::Array(behaviours)}}});
    }

    /// Goes without a word, as a closed game does.
    void Leave() { link.reset(); }

private:
    std::unique_ptr<platform::RealtimeLink> link;
    int spawned = 0;
    int ticks = 0;
    static constexpr int kAnyCalls = 1 << 20;  ///< More than it could have heard, so that its values always count.
};

}  // namespace strivix
