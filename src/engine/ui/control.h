#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"
#include "engine/scene/content_key.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;

/// How a control shows its state. The painter applies it, so the colours and poses that the game sets stay as they are.
/// The face is the image on the control's own object.
struct ControlLook {
    Picture pressedPicture;                  ///< For the face.
    Color pressedTint{0.88f, 0.88f, 0.88f};  ///< For everything.
    float pressedScale = 1;
    float sink = 0;  ///< How far its children drop while it is pressed.

    std::optional<Color> lockedColor;       ///< Replaces the face's colour.
    std::optional<Color> lockedTextColor;   ///< Replaces the labels' colours.
    Color lockedTint{0.62f, 0.62f, 0.68f};  ///< For everything whose colour is not replaced.

    ENGINE_RECORD(pressedPicture, pressedTint, pressedScale, sink, lockedColor, lockedTextColor, lockedTint)
};

/// What buttons, toggles, sliders and text fields share. One that is not interactable looks locked and does not act,
/// but still stops the touch; a disabled one looks as usual.
class Control : public Component, public PointerListener {
public:
    /// Its own switch. The groups above it can lock it too.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Live, interactable, and locked by no group.
    bool IsUsable() const;
    bool IsPressed() const { return !fingers_.empty(); }
    const ControlLook& Look() const { return look_; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

protected:
    void OnBuild(Reader& reader) override;
    void OnDisable() override;

private:
    void ShowPress();

    bool interactable_ = true;
    ControlLook look_;
    std::vector<int> fingers_;
};

}  // namespace engine
