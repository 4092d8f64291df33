#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, locks or lets touches through everything at and below its object. The three are independent.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool BlocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void Describe(Description& description) override;

private:
    float alpha_ = 1;
    bool blocksTouches_ = true;
    bool interactable_ = true;
};

}  // namespace engine
