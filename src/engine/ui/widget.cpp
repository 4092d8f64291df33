/*
 * Works out a widget's rectangle and its object's position from anchors, pivot, extra size and
 * position. Refresh brings the parents up to date first and then places the widget, either in its
 * parent or, for the outermost canvas, over the screen. Setters go through Change, which refreshes
 * before and after the edit. Game code may also move the object itself, and FollowObject takes
 * such a move into position_ before the object is placed again.
 */
#include "engine/ui/widget.h"

#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/plane.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr Anchors kCentre{Vec2(0.5f), Vec2(0.5f)};

Insets UnsafeInsets() {
    // From screen units to the canvas's own: 100 at a scale factor of 2 is 50.
    const Vec4 margins = World::Current().host.unsafeMargins / Canvas::ScaleFactor();
    return {{margins.x, margins.y}, {margins.z, margins.w}};
}

}  // namespace

ENGINE_COMPONENT(Widget);

void Widget::Describe(Description& description) {
    ENGINE_FIELDS(description, anchor_, pivot_, position_, size_, margin_, safeArea_);
}

void Widget::OnBuild(Reader& reader) {
    const Vec2 size = size_.value_or(Vec2(0));
    anchors_ = anchor_.value_or(size_ ? kCentre : Anchors{});
    const Vec2 middle = (anchors_.min + anchors_.max) / 2.0f;
    for (const int axis : {0, 1}) {
        const bool stretches = anchors_.min[axis] != anchors_.max[axis];
        const bool onEdge = !stretches && (middle[axis] == 0 || middle[axis] == 1);
        pivotShare_[axis] = pivot_ ? pivot_->share[axis] : onEdge ? middle[axis] : 0.5f;
        extraSize_[axis] = stretches ? -margin_.Total()[axis] : size[axis];
        // On a stretched axis with margins of 10 and 30 and the pivot at a half, extraSize_ is -40
        // and the position moves by -10. In a parent 200 long that leaves 160, from 10 to 170.
        position_[axis] +=
            glm::mix(margin_.low[axis], -margin_.high[axis], stretches ? pivotShare_[axis] : middle[axis]);
        hasOwnLength_[axis] = !stretches && size[axis] != 0;
    }
}

void Widget::OnCreate() {
    if (placed_) return;
    Refresh();
    PlaceDescendants();
}

template <class Edit>
void Widget::Change(Edit edit) {
    // Takes in a move made straight on the object. Left until after the edit, it would overwrite a
    // position that the edit sets.
    Refresh();
    const Rect before = rect_;
    edit();
    Refresh();
    // rect_ is relative to the pivot, so a mere move ends here and asks for no new layout.
    if (rect_ == before) return;
    slots_ = {};
    PlaceDescendants();
    UiSystem::Get().InvalidateLayout();
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] { anchors_ = {min, max}; });
}

void Widget::SetPivot(Vec2 pivot) {
    Change([&] { pivotShare_ = pivot; });
}

Vec2 Widget::AnchoredPosition() const {
    Refresh();
    return position_;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Change([&] { position_ = position; });
}

void Widget::SetExtraSize(Vec2 size) {
    // Compared before the edit, while extraSize_ still holds the old value. A marked axis stays
    // marked until FillParent.
    for (const int axis : {0, 1}) hasOwnLength_[axis] = hasOwnLength_[axis] || size[axis] != extraSize_[axis];
    Change([&] { extraSize_ = size; });
}

void Widget::FillParent() {
    hasOwnLength_ = glm::bvec2(false);
    Change([&] {
        anchors_ = {};
        extraSize_ = position_ = Vec2(0);
    });
}

Vec2 Widget::Size() const {
    return LocalRect().Size();
}

void Widget::SetSize(Vec2 size) {
    // Works on stretched axes too: at 160 long with an extraSize_ of -40, asking for 200 makes it
    // 0.
    SetExtraSize(extraSize_ + (size - Size()));
}

Rect Widget::LocalRect() const {
    Refresh();
    return rect_;
}

Rect Widget::ScreenRect() const {
    // Comes before the matrix is read, since it may move the object.
    Refresh();
    return ProjectBounds(Self()->LocalToWorld(), rect_);
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
    Refresh();
    return Project(InverseProjection(Self()->LocalToWorld()), screenPoint);
}

Ref<Canvas> Widget::RootCanvas() const {
    Ref<Canvas> outermost;
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

void Widget::RebuildLayout() {
    LayoutPass(LayoutPass::Moves::Everything).Run(UiNode::Build(*Self()));
}

void Widget::Refresh() const {
    if (line_.Changed(*Self())) {
        const Ref<Object> above = Self()->Parent();
        isRootCanvas_ = Self()->Get<Canvas>() && RootCanvas()->Self() == Self();
        parentWidget_ = above ? above->Get<Widget>() : nullptr;
        if (!isRootCanvas_ && above && !parentWidget_ && above->GetInParent<Canvas>()) {
            parentWidget_ = above->Add<Widget>();
        }
        line_.Keep(*Self());  // After adding the parent's widget, which changed it.
    }
    if (isRootCanvas_) return PlaceOverScreen();
    // The parent's rect_ is the frame for this one, so it has to be current first.
    if (parentWidget_) parentWidget_->Refresh();
    PlaceIn(parentWidget_.Pointer());
}

void Widget::PlaceIn(const Widget* parent) const {
    Rect frame = parent ? parent->rect_ : Rect{};
    if (safeArea_) frame = UnsafeInsets().Inside(frame);
    const Vec2 span = frame.Size() * (anchors_.max - anchors_.min);
    // In a parent from -100 to 100, with anchors and pivot at 1, extraSize_ 50 and position_ -30,
    // the anchor point is 100, rect_ runs from -50 to 0 and the object sits at 70.
    const Vec2 anchorPoint = frame.min + frame.Size() * anchors_.min + span * pivotShare_;
    FollowObject(parent, anchorPoint);

    const Vec2 size = span + extraSize_;
    rect_ = {-size * pivotShare_, size * (1.0f - pivotShare_)};
    anchorPoint_ = anchorPoint;
    objectPosition_ = anchorPoint + position_;
    const Vec3 local = Self()->LocalPosition();
    if (Vec2(local) != objectPosition_) Self()->SetLocalPosition({objectPosition_, local.z});
}

void Widget::FollowObject(const Widget* parent, Vec2 anchorPoint) const {
    const int parentId = parent ? parent->InstanceId() : 0;
    const bool newParent = std::exchange(parentId_, parentId) != parentId;
    if (newParent) slots_ = {};

    const Vec2 local(Self()->LocalPosition());
    // A former root canvas still has the screen's position and scale, so the scale is reset and
    // the position is not taken over.
    if (std::exchange(coversScreen_, false)) {
        Self()->SetLocalScale(Vec3(1));
    } else if (!placed_) {
        position_ += local;
    } else if (local != objectPosition_) {
        // Under the same parent the move was made against the old anchor point. With that at 100,
        // an object moved to 60 gets position_ -40; if the anchor point is now 150, it ends at
        // 110.
        position_ = local - (newParent ? anchorPoint : anchorPoint_);
    }
    placed_ = true;
}

void Widget::PlaceOverScreen() const {
    const Vec2 centre = World::Current().host.screenSize / 2.0f;
    const float scale = Canvas::ScaleFactor();
    rect_ = {-centre / scale, centre / scale};
    placed_ = coversScreen_ = true;
    if (Self()->Position() != Vec3(centre, 0)) Self()->SetPosition({centre, 0});
    if (Self()->LocalScale() != Vec3(scale)) Self()->SetLocalScale(Vec3(scale));
}

void Widget::PlaceDescendants() const {
    for (const auto& child : Self()->OwnedChildren()) {
        if (const Ref<Widget> widget = child->Get<Widget>()) {
            // Needs no Refresh, since on the way down the parent has just been placed.
            widget->PlaceIn(this);
            widget->PlaceDescendants();
        }
    }
}

std::optional<float> Widget::OwnLength(int axis) const {
    if (!hasOwnLength_[axis]) return std::nullopt;
    // With the anchors together the span is zero, so extraSize_ is the whole length.
    return anchors_.min[axis] == anchors_.max[axis] ? extraSize_[axis] : rect_.Size()[axis];
}

void Widget::SetLength(int axis, float length) {
    // Changed along with rect_, so that a later PlaceIn in the same frame arrives at the same
    // length.
    extraSize_[axis] += length - rect_.Size()[axis];
    rect_.min[axis] = -length * pivotShare_[axis];
    rect_.max[axis] = length * (1 - pivotShare_[axis]);
}

/// A child whose slot has not changed stays where the game may have moved it since.
void Widget::TakeSlot(int axis, Slot slot) {
    if (std::exchange(slots_[axis], slot) == slot) return;
    anchors_.min[axis] = anchors_.max[axis] = axis == 0 ? 0 : 1;
    extraSize_[axis] = slot.length;
    // Slots count from the low end on x but from the high end on y. Start 20, length 40 and pivot
    // 0.5 give 40 on x and -40 on y.
    position_[axis] = (axis == 0 ? slot.start : -slot.start - slot.length) + slot.length * pivotShare_[axis];
}

}  // namespace engine
