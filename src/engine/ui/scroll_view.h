#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/pointer.h"

namespace engine {

class Scrollbar;
class Widget;

/// Lets a finger drag the content within the content's parent, which usually has a Mask. It coasts when flung and
/// springs back from beyond its ends, on unscaled time; a list of whole items then settles on the nearest landing.
class ScrollView : public Component, public DragListener {
public:
    /// With the normalised position, whenever the content has moved.
    SceneEvent<Vec2> onScrolled;

    Ref<Widget> Content() const { return content_; }
    Ref<Widget> Viewport() const;
    Ref<Scrollbar> GetScrollbar() const { return scrollbar_; }

    bool ScrollsHorizontally() const { return horizontal_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    bool ScrollsVertically() const { return vertical_; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }

    /// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// The normalised position that brings a widget of the content as near to the middle as it can be; with whole
    /// items, the nearest at which no item is cut.
    Vec2 PositionCentering(Ref<Widget> item) const;

    /// Canvas units a second.
    Vec2 Velocity() const { return velocity_; }
    void StopMoving() {
        velocity_ = Vec2(0);
        landing_.reset();
    }
    bool IsDragged() const { return finger_.has_value(); }

    void OnDragPossible(const PointerEvent& pointer) override { StopMoving(); }
    bool WantsDrag(Vec2 travel) const override;
    void OnWheel(float notches) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

protected:
    void OnDisable() override;

private:
    friend class Scrollbar;

    void OnLateUpdate() override;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
    int MainAxis() const { return vertical_ ? 1 : 0; }
    /// How the items of a content that is a row or column of them lie along the axis that it scrolls.
    struct ItemRun {
        float pitch = 0;         ///< From the start of one item to the start of the next.
        float spacing = 0;       ///< Between two items.
        Vec2 margins{0};         ///< Before the first item in view and after the last, at a landing.
        float firstLanding = 0;  ///< Scrolled this far, the first item is in view with its margin before it.
    };
    std::optional<ItemRun> Items() const;
    /// With whole items: the scrolled distance nearest to `scrolled` at which no item is cut.
    std::optional<float> LandingNear(float scrolled, float length) const;
    /// With whole items: the content's place along the axis that it scrolls at the landing nearest to where it would
    /// stop by itself.
    std::optional<float> RestingPlace(const Rect& travel) const;
    /// With whole items: shortens the viewport, which fills the scroll view, to a whole number of items.
    void FitViewport();
    /// The anchored positions between which the content covers the viewport.
    Rect Travel() const;
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    float CoastAxis(int axis, float position, float rest, float seconds);

    Ref<Widget> content_;
    Ref<Scrollbar> scrollbar_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool elastic_ = true;
    bool inertia_ = true;
    /// Its viewport shows a whole number of the content's items, which are of one length, and it lands between
    /// them. A content that fits has the whole room.
    bool wholeItems_ = false;

    std::optional<int> finger_;
    Vec2 grip_{0};  ///< From the finger to the content's position.
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
    /// With whole items: where the content is settling, along the axis that it scrolls.
    std::optional<float> landing_;
};

/// Shows where a scroll view is, and how much of its content is in view. It takes no touches.
class Scrollbar final : public Component {
public:
    /// Its scroll view's normalised position along the bar.
    float Value() const;
    void SetValue(float value);

    void Describe(Description& description) override;

private:
    friend class ScrollView;

    int Axis() const { return horizontal_ ? 0 : 1; }
    Ref<ScrollView> View() const;
    void Show(Vec2 position, Vec2 shareInView);

    Ref<Widget> handle_;
    bool horizontal_ = false;
};

}  // namespace engine
