/*
 * Runs the chest screen from its first bounce to its own removal. Show fills it and starts an
 * endless bounce, and the tap handler it installs leads to Open, which stops the bounce, bursts
 * the chest, schedules the screen's end and passes control to the caller's callback. Show has to
 * come first, since Open works on the tween and the picture it has set.
 */
#include "economy/shop/loot_box_unlocked_ui.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "match_ui/rewards/reward_backdrop.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr float kBounceHeight = 50;
constexpr float kBounceSeconds = 1;
constexpr float kOpenScale = 1.15f;
constexpr float kBurstSeconds = 0.75f;
constexpr float kLingerSeconds = 1;  ///< While the reward screen comes over it.

}  // namespace

ENGINE_COMPONENT(LootBoxUnlockedUI);

void LootBoxUnlockedUI::Describe(Description& description) {
    ENGINE_FIELDS(description, backdrop, chestTransfrom, chestImage, chestName, tapToOpenText, tapToOpen, burst);
}

void LootBoxUnlockedUI::Show(const Picture& chestSprite, const std::string& name, Action callback,
                             const std::string& text, Shared<RewardScreenCustomization> rewardScreenCustomization,
                             const Template& lootboxVfx) {
    UIHelper::ShowOrHide(chestImage, chestSprite);
    chestName->SetText(name);
    tapToOpenText->SetText(text);
    backdrop->Show(rewardScreenCustomization);
    tapToOpen->SetOnClick({this, [this, callback] { Open(callback); }});
    // The move is relative: a chest resting at 10 swings between 10 and 60. It has no end of its
    // own, so Open must kill it.
    bounce = Tweens::MoveAnchoredAxis(chestTransfrom, 1, kBounceHeight, kBounceSeconds)
                 .SetRelative()
                 .SetEase(Ease::InBounce)
                 .SetLoops(Tween::kForever, Loop::Yoyo);
    if (lootboxVfx) Instantiate(lootboxVfx, chestTransfrom->Self()->Parent())->SetAsFirstSibling();
}

/// The rewards come at the tap; the chest bursts open beneath them as they fade in, and goes a second later.
void LootBoxUnlockedUI::Open(Action callback) {
    // Cleared first, so that a second tap can't run the callback again. The callback is a copy and
    // doesn't depend on the handler replaced here.
    tapToOpen->SetOnClick({});
    tapToOpenText->Self()->SetActive(false);
    bounce.Kill();
    Burst();
    // One second outlasts the 0.75-second burst, so the chest finishes growing before it goes.
    CallAfter(kLingerSeconds, [this] { Self()->Destroy(); });
    if (callback) callback();
}

/// A chest's picture may have a twin with its lid up.
void LootBoxUnlockedUI::Burst() {
    const Ref<Object> chest = chestTransfrom->Self();
    const auto assets = MainApplication::Hub()->getAddressableController();
    // A picture keyed "chest" looks for "chest_open"; if none comes back, the closed one stays.
    if (const Picture open = assets->getImageData(chestImage->GetPicture().key + "_open")) chestImage->SetPicture(open);
    UIHelper::PlaySound(AudioSoundKey::NewItemUnlocked);
    burst->SetActive(true);
    Tweens::Scale(chest, kOpenScale, kBurstSeconds).SetEase(Ease::OutElastic);
}

}  // namespace strivix
