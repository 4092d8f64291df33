#pragma once

#include "app/common.h"

namespace strivix {

class ObjectFollower;

/// Gives a shadow to each character that can be a teammate, on either side.
class PlayersShadowsInstancer final : public Component {
public:
    void RemoveShadowsFrom(Ref<Object> target);

    void Describe(Description& description) override;

private:
    void OnStart() override { StartRoutine(CastShadows()); }
    Routine CastShadows();

    Template playerShadowFollower;
    std::vector<Ref<ObjectFollower>> _shadows;
};

}  // namespace strivix
