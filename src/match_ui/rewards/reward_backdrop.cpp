/*
 * Switches between two sets of scene parts according to whether a colour record is given, and
 * spins the rays of the default set. The tween is killed when the component is disabled, so the
 * rays need another Show to turn again.
 */
#include "match_ui/rewards/reward_backdrop.h"

#include "app/utilities/general_utilities.h"
#include "economy/shop/shop_data.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace strivix {
namespace {

constexpr float kSecondsPerTurn = 5;

void Tint(Ref<Image> image, const std::string& colorCode) {
    // An empty code leaves the image with the colour it has, which may come from an earlier Show.
    if (!colorCode.empty()) image->SetColor(GeneralUtilities::ConvertHexcodeToColor(colorCode));
}

}  // namespace

ENGINE_COMPONENT(RewardBackdrop);

void RewardBackdrop::Describe(Description& description) {
    ENGINE_FIELDS(description, defaultBG, lightRays, bgImage, bgGlow, glowRaysImage);
}

void RewardBackdrop::Show(Shared<RewardScreenCustomization> colors) {
    for (const Ref<Object>& part : {defaultBG, lightRays}) part->SetActive(!colors);
    for (const Ref<Image>& part : {bgImage, bgGlow, glowRaysImage}) part->Self()->SetActive(bool(colors));
    // Without this, showing the rays twice would leave two tweens turning them.
    spin.Kill();
    if (colors) {
        Tint(bgImage, colors->BgColor);
        Tint(bgGlow, colors->glowColor);
        Tint(glowRaysImage, colors->bgLinesColor);
    } else {
        // Each loop adds a full turn at constant speed, 72 degrees a second, so it ends where it
        // began and repeats without a jerk.
        spin = Tweens::RotateLocal(lightRays, {0, 0, 360}, kSecondsPerTurn, Turn::LocalAdd);
        spin.SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
}

}  // namespace strivix
