#pragma once

#include "engine/core/enum.h"
#include "engine/scene/content_key.h"
#include "engine/ui/graphic.h"

namespace engine {

class Camera;

/// A picture tinted by the colour, or the plain colour when there is no picture.
class Image : public Graphic {
public:
    ENGINE_NESTED_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

    const Picture& GetPicture() const;
    void SetPicture(Picture picture);
    /// Shown in place of the picture until it is set empty again.
    void SetOverridePicture(Picture picture);
    /// Shows what a camera sees instead.
    void SetCamera(Ref<Camera> camera);
    void SetKeepAspect(bool keep);
    /// The size that the picture was drawn for.
    Vec2 NaturalSize() const;

    /// 0..1.
    float FillAmount() const;
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);

    void Describe(Description& description) override;
};

}  // namespace engine
