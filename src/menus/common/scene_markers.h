#pragma once

#include "app/common.h"

namespace strivix {

/// Marks an object as a scene's view. It has no behaviour.
class SceneView : public Component {};

/// Names the camera that goes with a piece of UI. It has no behaviour.
class UIScript : public Component {
public:
    void Describe(Description& description) override;

    Ref<Camera> cam;
};

}  // namespace strivix
