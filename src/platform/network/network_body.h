#pragma once

#include <optional>

#include "engine/core/math.h"
#include "platform/network/network_behaviour.h"

namespace engine {
class RigidBody;
}

namespace strivix::platform {

struct BodyMotion {
    engine::Vec3 position{};
    engine::Vec3 rotation{};
    engine::Vec3 velocity{};
    int teleports = 0;
    ENGINE_RECORD(position, rotation, velocity, teleports)
};

/// Carries the pose of its object's RigidBody from the authority to the other peer, whose body is steered smoothly
/// towards where the authority's must be by now. Disabled, it leaves that body alone.
class NetworkBody final : public NetworkBehaviour {
public:
    /// Moves the body at once, whoever has authority and even while this is disabled. The authority's jump is a jump
    /// on the other peer too.
    void Teleport(engine::Vec3 position, std::optional<engine::Quat> rotation = std::nullopt);
    /// Stops the body, and forgets what the authority last said.
    void Reset();

private:
    void OnEnable() override { latest_.reset(); }
    void OnFixedUpdate() override;
    engine::Json WriteMotion() override;
    void ReadMotion(const engine::Json& json) override;

    engine::Ref<engine::RigidBody> Body() const;

    std::optional<BodyMotion> latest_;
    float latestTime_ = 0;
    int teleportsMade_ = 0;
    int teleportsSeen_ = 0;
};

}  // namespace strivix::platform
