#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Widget;

/// Something drawn in a widget's rectangle. Disabled, it is neither drawn nor touched.
class Graphic : public Component {
public:
    Ref<Widget> GetWidget() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// Whether it stops a touch, which then goes to the nearest listener at or above it.
    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool takes) { takesTouches_ = takes; }

    void Describe(Description& description) override;

private:
    Color color_;
    bool takesTouches_ = false;
};

}  // namespace engine
