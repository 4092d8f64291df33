#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

class RewardBackdrop;
struct RewardScreenCustomization;

/// A chest that bounces until it is tapped. It is made for one opening, from OverlayView::GetLootboxUnlockedUI.
class LootBoxUnlockedUI final : public Component {
public:
    /// The texts come translated. The tap bursts the chest open; then `callback` runs, and the screen goes.
    void Show(const Picture& chestSprite, const std::string& name, Action callback, const std::string& text,
              Shared<RewardScreenCustomization> rewardScreenCustomization = {}, const Template& lootboxVfx = {});

    void Describe(Description& description) override;

private:
    void Open(Action callback);
    void Burst();

    Ref<RewardBackdrop> backdrop;
    Ref<Widget> chestTransfrom;
    Ref<Image> chestImage;
    Ref<Label> chestName, tapToOpenText;
    Ref<Button> tapToOpen;
    Ref<Object> burst;  ///< Plays when it is switched on.
    Tween bounce;
};

}  // namespace strivix
