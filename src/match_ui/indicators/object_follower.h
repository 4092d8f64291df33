#pragma once

#include "app/common.h"

namespace strivix {

/// Keeps a marker on a character or the ball.
class ObjectFollower final : public Component {
public:
    /// Keeps the present distance, unless the height is fixed.
    void SetFollowerObject(Ref<Object> target);
    Ref<Object> FollowedObject() const { return followObject; }

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Object> followObject;
    bool fixY = false;  ///< It stays at its first height, right under its target.
    Vec3 positionOffset{};
    float yPos = 0;
};

}  // namespace strivix
