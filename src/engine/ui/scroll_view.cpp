#include "engine/ui/scroll_view.h"

#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 4;  // units a second
constexpr float kSpringSeconds = 0.1f;
constexpr float kFingerSmoothing = 20;  // a second
constexpr float kUnitsPerNotch = 140;
constexpr float kStretchiness = 0.55f;
constexpr float kSmallestHandleShare = 0.1f;
constexpr float kNearEnough = 0.1f;
/// Slower than this, a list of whole items stops gliding and settles on the landing nearest to where it would stop.
constexpr float kSettlingSpeed = 200;  // units a second

/// How far the content follows a finger that is `pull` beyond the end: ever less, and never a whole viewport.
float Stretch(float pull, float viewLength) {
    return pull * kStretchiness / (1 + std::abs(pull) * kStretchiness / std::max(viewLength, 1.0f));
}

/// The margin that an item in view keeps from the viewport's edge at a landing: within the padding and the spacing,
/// and, for a padding that is the same at both ends and at most twice the spacing, at least half the padding, so that
/// a content at rest at either end shows its last item in view whole.
float Margin(float padding, float spacing) {
    return std::min({padding, spacing, std::max(padding, spacing) / 2});
}

/// How much further a content gliding at `speed` goes before it stops.
float Glide(float speed) {
    return speed / std::log(1 / kSpeedLeftAfterASecond);
}

/// The content moves against the scrolling, so its position is at `travel.max` when the scrolling is at 0.
Vec2 Normalise(Vec2 position, const Rect& travel) {
    const auto along = [&](int axis, float whenAllShows) {
        const float length = travel.Size()[axis];
        return length > 0 ? (travel.max[axis] - position[axis]) / length : whenAllShows;
    };
    return {along(0, 0), along(1, 1)};
}

}  // namespace

ENGINE_COMPONENT(ScrollView);
ENGINE_COMPONENT(Scrollbar);

void ScrollView::Describe(Description& description) {
    ENGINE_FIELDS(description, content_, scrollbar_, horizontal_, vertical_, elastic_, inertia_, wholeItems_,
                  onScrolled);
}

Ref<Widget> ScrollView::Viewport() const {
    return content_->Self()->Parent()->GetOrAdd<Widget>();
}

Rect ScrollView::Travel() const {
    UpdateLayouts();
    const Vec2 position = content_->AnchoredPosition();
    const Rect view = Viewport()->LocalRect();
    // Content that is smaller than the viewport rests where its pivot says.
    const Vec2 size = glm::max(content_->Size() * Vec2(content_->Self()->LocalScale()), view.Size());
    const Vec2 corner = Vec2(content_->Self()->LocalPosition()) - size * content_->Pivot();
    const Vec2 highest = position + (view.min - corner);
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    return Normalise(content_->AnchoredPosition(), Travel());
}

void ScrollView::SetPosition(int axis, float position) {
    if (!std::isfinite(position)) return;
    if (!Self()->IsActiveInScene()) content_->RebuildLayout();
    if (wholeItems_) FitViewport();
    const Rect travel = Travel();
    Vec2 place = content_->AnchoredPosition();
    place[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    content_->SetAnchoredPosition(place);
    velocity_[axis] = 0;
    landing_.reset();
}

Vec2 ScrollView::PositionCentering(Ref<Widget> item) const {
    const Rect travel = Travel();
    const Ref<Widget> view = Viewport();
    const Vec2 offCentre = view->ScreenToLocal(item->ScreenRect().Center()) - view->LocalRect().Center();
    Vec2 position = glm::clamp(Normalise(content_->AnchoredPosition() - offCentre, travel), 0.0f, 1.0f);
    const int axis = MainAxis();
    const float length = travel.Size()[axis];
    if (!wholeItems_ || length <= 0) return position;
    const float scrolled = vertical_ ? (1 - position.y) * length : position.x * length;
    const std::optional<float> landing = LandingNear(scrolled, length);
    if (!landing) return position;
    position[axis] = vertical_ ? 1 - *landing / length : *landing / length;
    return position;
}

std::optional<float> ScrollView::LandingNear(float scrolled, float length) const {
    const std::optional<ItemRun> items = Items();
    if (!items) return std::nullopt;
    // The landings lie a pitch apart, from the first to the last that the travel reaches; either end is one too.
    constexpr float kRounding = 0.01f;
    const float lastLanding = std::floor((length - items->firstLanding) / items->pitch + kRounding);
    const float landing = glm::clamp(std::round((scrolled - items->firstLanding) / items->pitch), 0.0f, lastLanding);
    float nearest = glm::clamp(items->firstLanding + landing * items->pitch, 0.0f, length);
    for (const float end : {0.0f, length}) {
        if (std::abs(scrolled - end) < std::abs(scrolled - nearest)) nearest = end;
    }
    return nearest;
}

std::optional<float> ScrollView::RestingPlace(const Rect& travel) const {
    const int axis = MainAxis();
    const float length = travel.Size()[axis];
    if (!wholeItems_ || !Scrolls(axis) || length <= 0) return std::nullopt;
    // Along y the content moves up as it scrolls on; along x it moves left.
    const float stop = content_->AnchoredPosition()[axis] + Glide(velocity_[axis]);
    const float scrolled = vertical_ ? stop - travel.min[axis] : travel.max[axis] - stop;
    const std::optional<float> landing = LandingNear(glm::clamp(scrolled, 0.0f, length), length);
    if (!landing) return std::nullopt;
    return vertical_ ? travel.min[axis] + *landing : travel.max[axis] - *landing;
}

std::optional<ScrollView::ItemRun> ScrollView::Items() const {
    const int axis = MainAxis();
    const Ref<LinearLayout> layout = vertical_ ? Ref<LinearLayout>(content_->Self()->Get<ColumnLayout>())
                                               : Ref<LinearLayout>(content_->Self()->Get<RowLayout>());
    if (!layout) return std::nullopt;
    for (const Ref<Object>& child : content_->Self()->Children()) {
        const Ref<LayoutItem> placing = child->Get<LayoutItem>();
        const Ref<Widget> widget = child->Get<Widget>();
        if (!child->IsActive() || child->IsDoomed() || !widget || (placing && placing->IsIgnored())) continue;
        const float spacing = layout->Spacing();
        const Insets& padding = layout->Padding();
        // Along y the content starts at the top.
        const float before = vertical_ ? padding.high.y : padding.low.x;
        const float after = vertical_ ? padding.low.y : padding.high.x;
        ItemRun run{widget->Size()[axis] + spacing, spacing, {Margin(before, spacing), Margin(after, spacing)}, 0};
        run.firstLanding = before - run.margins[0];
        if (run.pitch <= 0) return std::nullopt;
        return run;
    }
    return std::nullopt;
}

void ScrollView::FitViewport() {
    const int axis = MainAxis();
    const Ref<Widget> view = Viewport();
    const Ref<Widget> room = Self()->Get<Widget>();
    if (!room) return;
    UpdateLayouts();
    const float roomLength = room->Size()[axis];
    float length = roomLength;
    if (const std::optional<ItemRun> items = Items(); items && content_->Size()[axis] > roomLength) {
        constexpr float kRounding = 0.01f;
        const float margins = items->margins[0] + items->margins[1];
        const float whole = std::floor((roomLength - margins + items->spacing) / items->pitch + kRounding);
        length = std::min(roomLength, std::max(whole, 1.0f) * items->pitch - items->spacing + margins);
    }
    Vec2 extra = view->ExtraSize();
    extra[axis] = length - roomLength;
    if (extra != view->ExtraSize()) view->SetExtraSize(extra);
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
}

void ScrollView::OnWheel(float notches) {
    const Rect travel = Travel();
    const int axis = vertical_ ? 1 : 0;
    if (!Scrolls(axis) || travel.Size()[axis] <= 0) return;
    const std::optional<ItemRun> items = wholeItems_ ? Items() : std::nullopt;
    const float step = notches * (items ? items->pitch : kUnitsPerNotch) / travel.Size()[axis];
    SetPosition(axis, NormalizedPosition()[axis] + (vertical_ ? step : -step));
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    finger_ = pointer.finger;
    landing_.reset();
    grip_ = content_->AnchoredPosition() - Viewport()->ScreenToLocal(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (finger_ != pointer.finger) return;
    const Rect travel = Travel();
    const Vec2 wanted = Viewport()->ScreenToLocal(pointer.position) + grip_;
    Vec2 place = content_->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        place[axis] = glm::clamp(wanted[axis], travel.min[axis], travel.max[axis]);
        if (elastic_) place[axis] += Stretch(wanted[axis] - place[axis], Viewport()->Size()[axis]);
    }
    content_->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (finger_ == pointer.finger) finger_.reset();
}

void ScrollView::OnDisable() {
    finger_.reset();
    StopMoving();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content_ || seconds <= 0) return;
    if (wholeItems_) FitViewport();
    if (!finger_) Coast(seconds);

    const Vec2 position = content_->AnchoredPosition();
    const Vec2 moved = position - std::exchange(lastPosition_, position);
    if (finger_ && inertia_) velocity_ = Lerp(velocity_, moved / seconds, seconds * kFingerSmoothing);
    if (scrollbar_) scrollbar_->Show(NormalizedPosition(), Viewport()->Size() / (Viewport()->Size() + Travel().Size()));
    if (moved != Vec2(0)) onScrolled.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect travel = Travel();
    const Vec2 before = content_->AnchoredPosition();
    Vec2 rest = glm::clamp(before, travel.min, travel.max);
    // A list of whole items that has slowed down within its ends makes for the landing nearest to where it would stop.
    const int axis = MainAxis();
    if (!landing_ && std::abs(before[axis] - rest[axis]) <= kNearEnough &&
        std::abs(velocity_[axis]) <= kSettlingSpeed) {
        landing_ = RestingPlace(travel);
    }
    if (landing_) rest[axis] = glm::clamp(*landing_, travel.min[axis], travel.max[axis]);
    Vec2 place = before;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        place[axis] = CoastAxis(axis, before[axis], rest[axis], seconds);
        if (!elastic_) place[axis] = glm::clamp(place[axis], travel.min[axis], travel.max[axis]);
    }
    if (place != before) content_->SetAnchoredPosition(place);
}

float ScrollView::CoastAxis(int axis, float position, float rest, float seconds) {
    float& speed = velocity_[axis];
    if (std::abs(position - rest) > kNearEnough) return SmoothDamp(position, rest, speed, kSpringSeconds, seconds);
    if (landing_ && axis == MainAxis()) {
        landing_.reset();
        speed = 0;
        return rest;
    }

    speed = inertia_ && std::abs(speed) > kRestingSpeed ? speed * std::pow(kSpeedLeftAfterASecond, seconds) : 0;
    return position + speed * seconds;
}

void Scrollbar::Describe(Description& description) {
    ENGINE_FIELDS(description, handle_, horizontal_);
}

Ref<ScrollView> Scrollbar::View() const {
    return Self()->GetInParent<ScrollView>();
}

float Scrollbar::Value() const {
    return Clamp01(View()->NormalizedPosition()[Axis()]);
}

void Scrollbar::SetValue(float value) {
    View()->SetPosition(Axis(), value);
}

void Scrollbar::Show(Vec2 position, Vec2 shareInView) {
    const bool needed = shareInView[Axis()] < 1;
    handle_->Self()->SetActive(needed);
    if (!needed) return;

    const float share = std::max(shareInView[Axis()], kSmallestHandleShare);
    Anchors anchors;
    anchors.min[Axis()] = Clamp01(position[Axis()]) * (1 - share);
    anchors.max[Axis()] = anchors.min[Axis()] + share;
    handle_->SetAnchors(anchors.min, anchors.max);
}

}  // namespace engine
