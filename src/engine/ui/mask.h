#pragma once

#include "engine/scene/component.h"
#include "engine/scene/content_key.h"

namespace engine {

/// Hides what lies outside its widget among the objects below it, from the eye and from touches.
/// A plain rectangle is free; round corners or a picture cost a draw call, and only the innermost of those applies.
class Mask final : public Component {
public:
    float Radius() const { return radius_; }
    /// Its alpha, stretched over the widget, is the mask's shape.
    const Picture& GetPicture() const { return picture_; }
    bool IsRectangle() const { return radius_ <= 0 && !picture_; }

    void Describe(Description& description) override;

private:
    float radius_ = 0;
    Picture picture_;
};

}  // namespace engine
