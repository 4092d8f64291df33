#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Atlas;
class Widget;
struct Artwork;

/// What a graphic's artwork depends on, besides the graphic's own fields.
struct PaintRequest {
    Rect area;
    Vec2 pivot{0.5f};
    Color color;
    float pixelsPerUnit = 1;
    bool turned = false;
    int atlasGeneration = 0;

    bool operator==(const PaintRequest&) const = default;
};

/// Something drawn in a widget's rectangle. Disabled, it is neither drawn nor touched.
class Graphic : public Component {
public:
    Ref<Widget> GetWidget() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// Whether it stops a touch, which then goes to the nearest listener at or above it. Unless told otherwise, it
    /// does so when its own object has a listener.
    bool TakesTouches() const;
    /// The same, where whether its object has a listener, enabled or not, is known.
    bool TakesTouches(bool objectHasListener) const { return takesTouches_.value_or(objectHasListener); }
    void SetTakesTouches(bool takes) { takesTouches_ = takes; }

    /// The length that its content asks for along an axis (0 is x, 1 y), given the widget's width.
    virtual std::optional<float> PreferredLength(int axis, float width) const { return std::nullopt; }
    /// For the painter. Painted again only when something has changed.
    const Artwork& ArtworkFor(const PaintRequest& request, Atlas& atlas);

    void Describe(Description& description) override;

protected:
    void OnBuild(Reader& reader) override;

    virtual Artwork Paint(const PaintRequest& request, Atlas& atlas) = 0;
    void Repaint() { painted_.reset(); }

private:
    Color color_;
    std::optional<bool> takesTouches_;
    std::optional<PaintRequest> painted_;
    std::shared_ptr<const Artwork> artwork_;
};

}  // namespace engine
