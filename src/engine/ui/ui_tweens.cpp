/*
 * Builds tweens of UI properties by pairing a getter and a setter of the target with a final
 * value, which Animate binds together and hands to Property.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace engine::Tweens {
namespace {

template <class T, class Target, class Get, class Set>
Tween Animate(Ref<Target> target, Get get, Set set, T to, float seconds) {
    // std::invoke lets get and set be member functions or lambdas that take the target. Both
    // closures copy the Ref and the callables, so they do not depend on Animate's arguments after
    // it returns.
    return Property<T>(
        target, [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, to,
        seconds);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Animate(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    const auto get = [](const Graphic& target) { return target.GetColor().a; };
    return Animate(graphic, get, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    // The tweened value is the whole colour, alpha with it.
    return Animate(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return Animate(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MoveAnchored(Ref<Widget> widget, Vec2 to, float seconds) {
    return Animate(widget, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredAxis(Ref<Widget> widget, int axis, float to, float seconds) {
    const auto get = [axis](const Widget& target) { return target.AnchoredPosition()[axis]; };
    // Reads the position afresh for each write and replaces one component, so tweens of both axes
    // can run together without undoing each other.
    const auto set = [axis](Widget& target, float value) {
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return Animate(widget, get, set, to, seconds);
}

Tween Resize(Ref<Widget> widget, Vec2 extraSize, float seconds) {
    return Animate(widget, &Widget::ExtraSize, &Widget::SetExtraSize, extraSize, seconds);
}

}  // namespace engine::Tweens
