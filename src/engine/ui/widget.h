#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/version_watch.h"
#include "engine/ui/placing.h"

namespace engine {

class Canvas;

/// A rectangle placed within its parent's, in canvas units with y up. Every object below a Canvas has one.
/// Its pivot is the object's position, so moving, turning and scaling the object move, turn and scale it;
/// in the world, one unit is one pixel of the screen.
class Widget final : public Component {
public:
    /// The anchors are fractions of the parent's rectangle. Where the two differ, the widget stretches.
    Vec2 AnchorMin() const { return anchors_.min; }
    Vec2 AnchorMax() const { return anchors_.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivotShare_; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the distance between the anchors; the size itself when they coincide.
    Vec2 ExtraSize() const { return extraSize_; }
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

    /// Empty outside any canvas.
    Ref<Canvas> RootCanvas() const;
    /// Runs the layout groups and size fitters at and below it now, rather than at the end of the frame.
    void RebuildLayout();

    void Describe(Description& description) override;

protected:
    void OnBuild(Reader& reader) override;
    void OnCreate() override;
    void OnEnable() override { slots_ = {}; }

private:
    friend class LayoutPass;
    friend struct UiNode;

    /// Where a layout group put it along one axis, from the left or the top of the parent.
    struct Slot {
        float start = 0;
        float length = 0;

        bool operator==(const Slot&) const = default;
    };

    /// Brings its rectangle and its object's position up to date, and those of its parents.
    void Refresh() const;
    void PlaceIn(const Widget* parent) const;
    void PlaceOverScreen() const;
    void PlaceDescendants() const;
    /// Takes a move of the object, by whatever means, into the anchored position.
    void FollowObject(const Widget* parent, Vec2 anchorPoint) const;
    template <class Edit>
    void Change(Edit edit);
    std::optional<float> OwnLength(int axis) const;
    void SetLength(int axis, float length);
    void TakeSlot(int axis, Slot slot);

    // As a file gives them.
    std::optional<Anchors> anchor_;
    std::optional<Alignment> pivot_;
    std::optional<Vec2> size_;
    Insets margin_;
    bool safeArea_ = false;

    Anchors anchors_;
    Vec2 pivotShare_{0.5f};
    Vec2 extraSize_{0};
    mutable Vec2 position_{0};
    glm::bvec2 hasOwnLength_{false};  ///< Where it has none, a layout group chooses.

    // The last placement.
    mutable Rect rect_;
    mutable std::array<std::optional<Slot>, 2> slots_;
    mutable Vec2 anchorPoint_{0};
    mutable Vec2 objectPosition_{0};
    mutable int parentId_ = 0;
    mutable bool placed_ = false;
    mutable bool coversScreen_ = false;

    // Where it stands in the hierarchy, kept while the line of objects down to it is unchanged.
    mutable LineWatch line_;
    mutable Ref<Widget> parentWidget_;
    mutable bool isRootCanvas_ = false;
};

}  // namespace engine
