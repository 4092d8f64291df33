#pragma once

#include "app/common.h"

namespace strivix {

class ObjectFollower;

/// Gives each character of an offline match a shadow.
class PlayersShadowsInstancer final : public Component {
public:
    void RemoveShadowsFrom(Ref<Object> target);

    void Describe(Description& description) override;

private:
    void OnStart() override { StartRoutine(CastShadows()); }
    Routine CastShadows();
    Ref<ObjectFollower> ShadowOf(Ref<Object> character) const;

    Template playerShadowFollower, rivalShadowFollower;
    std::vector<Ref<ObjectFollower>> _shadows;
};

}  // namespace strivix
