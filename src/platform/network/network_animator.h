#pragma once

#include <string>
#include <vector>

#include "platform/network/network_behaviour.h"

namespace engine {
class Animator;
}

namespace strivix::platform {

/// Carries the listed parameters of an Animator from the authority to the other peer, and the triggers set through it.
class NetworkAnimator final : public NetworkBehaviour {
public:
    /// Without authority it sets the trigger here only.
    void SetTrigger(const std::string& name);

    void Describe(engine::Description& description) override;

private:
    void OnNetworkTick() override;
    void ApplyParameters();
    void ApplyTrigger(const std::string& name);

    engine::Ref<engine::Animator> animator_;
    std::vector<std::string> parameters_;  ///< Floats, integers and booleans alike.
    Networked<std::vector<float>> values_{this, "the animator's parameters", {this, &NetworkAnimator::ApplyParameters}};
    RemoteCall<std::string> trigger_{this, {this, &NetworkAnimator::ApplyTrigger}, CallFrom::Authority};
};

}  // namespace strivix::platform
