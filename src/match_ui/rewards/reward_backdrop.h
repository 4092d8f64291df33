#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

struct RewardScreenCustomization;

/// What lies behind a chest and its rewards: turning rays, or a loot box's own colours.
class RewardBackdrop final : public Component {
public:
    /// An empty record gives the rays.
    void Show(Shared<RewardScreenCustomization> colors);

    void Describe(Description& description) override;

private:
    void OnDisable() override { spin.Kill(); }

    Ref<Object> defaultBG, lightRays;
    Ref<Image> bgImage, bgGlow, glowRaysImage;
    Tween spin;
};

}  // namespace strivix
