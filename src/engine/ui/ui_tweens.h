#pragma once

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Widget;

namespace Tweens {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween MoveAnchored(Ref<Widget> widget, Vec2 to, float seconds);
/// One axis (0 is x, 1 y), leaving the other free.
Tween MoveAnchoredAxis(Ref<Widget> widget, int axis, float to, float seconds);
Tween Resize(Ref<Widget> widget, Vec2 extraSize, float seconds);

}  // namespace Tweens
}  // namespace engine
