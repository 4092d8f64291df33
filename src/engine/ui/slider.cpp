/*
 * Presses, drags, moves and range changes all end in SetValue, which has SetValueQuietly fit the
 * value to the limits and redraw, then raises the event if the stored result differs.
 */
#include "engine/ui/slider.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Description& description) {
    Control::Describe(description);
    ENGINE_FIELDS(description, value_, min_, max_, wholeNumbers_, fill_, handle_, onValueChanged);
}

void Slider::OnCreate() {
    // Brings a described value within its limits and places the fill and handle, without raising
    // the event.
    SetValueQuietly(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueQuietly(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueQuietly(float value) {
    // Without this, the comparisons below would turn NaN into the minimum.
    if (std::isnan(value)) return;
    value_ = std::max(min_, std::min(value, max_));
    if (wholeNumbers_) value_ = static_cast<float>(RoundToInt(value_));
    Show();
}

float Slider::NormalizedValue() const {
    return InverseLerp(min_, max_, value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Redraws even if the value stays, as its share changes: 5 goes from half of 0..10 to a
    // quarter of 0..20.
    SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsUsable()) return;
    // The handle is anchored within its parent, so the finger is measured across that same
    // rectangle.
    const Ref<Widget> track = (handle_ ? handle_->Self()->Parent() : Self())->GetOrAdd<Widget>();
    const Rect span = track->LocalRect();
    SetValue(Lerp(min_, max_, InverseLerp(span.min.x, span.max.x, track->ScreenToLocal(pointer.position).x)));
}

void Slider::OnMove(Vec2 direction) {
    if (!IsUsable() || direction.x == 0) return;
    const float step = wholeNumbers_ ? 1 : (max_ - min_) / 10;
    SetValue(value_ + (direction.x > 0 ? step : -step));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill_) fill_->SetFillAmount(share);
    // Equal x anchors move the handle without stretching it.
    if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
}

}  // namespace engine
