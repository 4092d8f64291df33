#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

/// A rectangle placed within its parent's, in canvas units with y up. Every object below a Canvas has one.
/// Its pivot is the object's position, so moving, turning and scaling the object move, turn and scale it;
/// in the world, one unit is one pixel of the screen.
class Widget final : public Component {
public:
    /// The anchors are fractions of the parent's rectangle. Where the two differ, the widget stretches.
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the distance between the anchors; the size itself when they coincide.
    Vec2 ExtraSize() const;
    void SetExtraSize(Vec2 size);
    /// Anchors to the parent's corners, with no margin.
    void FillParent();

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Around the pivot.
    Rect LocalRect() const;
    /// Pixels from the bottom left.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    Ref<Canvas> RootCanvas() const;
    /// Runs the layout groups and size fitters at and below it now, rather than at the end of the frame.
    void RebuildLayout();

    void Describe(Description& description) override;
};

}  // namespace engine
