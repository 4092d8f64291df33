#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What buttons, toggles, sliders and text fields share. One that is not interactable looks locked and does not act,
/// but still stops the touch; a disabled one looks as usual.
class Control : public Component, public PointerListener {
public:
    /// Its own switch. The groups above it can lock it too.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void Describe(Description& description) override;
};

class Button : public Control {
public:
    SceneEvent<> onClick;

    /// Replaces the listeners that code has added with this one.
    void SetOnClick(Action action);

    void Describe(Description& description) override;
};

}  // namespace engine
