#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    SceneEvent<> onClick;

    /// Replaces the listeners that code has added with this one.
    void SetOnClick(Action action);

    void OnPointerClick(const PointerEvent& pointer) override;
    void Describe(Description& description) override;
};

}  // namespace engine
