/*
 * Measures the parent in each late update and derives the strip's scale and extra size from it, so
 * the strip follows a resized parent without any event.
 */
#include "app/ui/widgets/fill_height.h"

#include "engine/scene/description.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(FillHeight);

void FillHeight::Describe(Description& description) {
    ENGINE_FIELDS(description, height, reserved, maxScale);
}

void FillHeight::OnLateUpdate() {
    const Ref<Object> parent = Self()->Parent();
    const Ref<Widget> room = parent ? parent->Get<Widget>() : Ref<Widget>();
    const Ref<Widget> strip = Self()->Get<Widget>();
    if (!room || !strip || height <= 0) return;
    const Vec2 parentSize = room->Size();
    // With a height of 400, 300 reserved and a parent 780 high, 480 / 400 gives 1.2. The inner max
    // keeps the upper bound from falling below the lower one, for which clamp is undefined.
    const float scale = std::clamp((parentSize.y - reserved) / height, 1.0f, std::max(maxScale, 1.0f));
    // At scale 1.2 a parent 1200 wide gives 1000 - 1200 = -200, and the remaining 1000 units span
    // 1200 once scaled.
    const Vec2 extra{parentSize.x / scale - parentSize.x, height};
    if (Self()->LocalScale().x != scale) Self()->SetLocalScale(Vec3(scale, scale, 1));
    if (strip->ExtraSize() != extra) strip->SetExtraSize(extra);
}

}  // namespace strivix
