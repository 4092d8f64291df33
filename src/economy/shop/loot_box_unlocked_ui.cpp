#include "economy/shop/loot_box_unlocked_ui.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "match_ui/rewards/reward_backdrop.h"

namespace strivix {
namespace {

constexpr float kBounceHeight = 50;
constexpr float kBounceSeconds = 1;
constexpr float kLingerSeconds = 1;  ///< While the reward screen fades in over it.

}  // namespace

ENGINE_COMPONENT(LootBoxUnlockedUI);

void LootBoxUnlockedUI::Describe(Description& description) {
    ENGINE_FIELDS(description, backdrop, chestTransfrom, chestImage, chestName, tapToOpenText, tapToOpen);
}

void LootBoxUnlockedUI::Show(const Picture& chestSprite, const std::string& name, Action callback,
                             const std::string& text, Shared<RewardScreenCustomization> rewardScreenCustomization,
                             const Template& lootboxVfx) {
    UIHelper::ShowOrHide(chestImage, chestSprite);
    chestName->SetText(name);
    tapToOpenText->SetText(text);
    backdrop->Show(rewardScreenCustomization);
    tapToOpen->SetOnClick({this, [this, callback] { Open(callback); }});
    Tweens::MoveAnchoredAxis(chestTransfrom, 1, kBounceHeight, kBounceSeconds)
        .SetRelative()
        .SetEase(Ease::InBounce)
        .SetLoops(Tween::kForever, Loop::Yoyo);
    if (lootboxVfx) Instantiate(lootboxVfx, chestTransfrom->Self()->Parent())->SetAsFirstSibling();
}

void LootBoxUnlockedUI::Open(Action callback) {
    tapToOpen->SetOnClick({});
    CallAfter(kLingerSeconds, [this] { Self()->Destroy(); });
    callback();
}

}  // namespace strivix
