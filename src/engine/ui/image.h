#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/json/record.h"
#include "engine/scene/content_key.h"
#include "engine/ui/graphic.h"

namespace engine {

class Camera;
struct PictureInfo;
struct UiMesh;

/// Multiplies an image's colour, from the top to the bottom or from the left to the right.
struct ImageGradient {
    Color from;
    Color to;
    bool horizontal = false;

    ENGINE_RECORD(from, to, horizontal)
};

/// A picture tinted by the colour, or the plain colour when there is no picture. A picture that has slice borders
/// keeps them as it stretches.
class Image : public Graphic {
public:
    ENGINE_NESTED_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);
    /// Shown in place of the picture until it is set empty again.
    void SetOverridePicture(Picture picture);
    const Picture& ShownPicture() const;
    /// Shows what a camera sees instead.
    void SetCamera(Ref<Camera> camera);
    Ref<Camera> GetCamera() const { return camera_; }
    bool KeepsAspect() const { return keepAspect_; }
    /// Whether it shows something seen whole, a face, an item, an icon or what a camera films, rather than a panel
    /// or a colour stretched to its widget.
    bool ShowsWhole() const { return keepAspect_ || camera_; }
    void SetKeepAspect(bool keep);
    bool IsTiled() const { return tiled_; }
    /// The size that the picture was drawn for; zero without one.
    Vec2 NaturalSize() const;
    /// Where in a widget's area it draws: a picture that keeps its aspect is fitted inside it, and a bar that fills
    /// along an axis shows only its filled part.
    Rect DrawnPart(const Rect& area) const;
    /// Whether it draws right up to the edges of that part, as a plain colour or a sliced, tiled or covering picture
    /// does, rather than a shape somewhere within it.
    bool Stretches() const;

    /// 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);
    /// Fills from the right, from the top or anticlockwise.
    void SetFillReversed(bool reversed);

    std::optional<float> PreferredLength(int axis, float width) const override;
    void Describe(Description& description) override;

protected:
    /// The mesh hook: a subclass may add other triangles, with texture coordinates over the shown picture.
    /// It must leave the scene as it is.
    virtual void BuildMesh(UiMesh& mesh, const PaintRequest& request);
    Artwork Paint(const PaintRequest& request, Atlas& atlas) override;

private:
    friend class Control;

    void SetPressedPicture(Picture picture);
    Rect DrawnArea(const PaintRequest& request) const;
    Rect FilledPart(const Rect& area) const;
    Vec2 RasterSize(const PictureInfo& picture, const PaintRequest& request) const;
    void CutToFill(UiMesh& mesh, const Rect& area) const;
    void ApplyGradient(UiMesh& mesh, const Rect& area) const;

    Picture picture_;
    Picture overridePicture_;
    Picture pressedPicture_;
    Ref<Camera> camera_;
    bool keepAspect_ = false;
    bool cover_ = false;
    bool tiled_ = false;
    float pictureScale_ = 1;  ///< Of slice borders and tiles.
    /// The most it is drawn across, centred in its rectangle, which still takes the touches: a control's face can stay
    /// small while a fingertip finds it. 0 along an axis does not limit it.
    Vec2 drawnSize_{0};
    std::optional<ImageGradient> gradient_;

    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    bool fillReversed_ = false;
    float fillStart_ = 0;  ///< Degrees clockwise from the top.
};

}  // namespace engine
