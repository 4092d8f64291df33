#pragma once

#include "app/common.h"

namespace strivix {

class RewardBackdrop;
struct RewardScreenCustomization;

/// A chest that bounces until it is tapped. It is made for one opening, from OverlayView::GetLootboxUnlockedUI.
class LootBoxUnlockedUI final : public Component {
public:
    /// The texts come translated. The tap runs `callback`, once, and the screen goes a second later.
    void Show(const Picture& chestSprite, const std::string& name, Action callback, const std::string& text,
              Shared<RewardScreenCustomization> rewardScreenCustomization = {}, const Template& lootboxVfx = {});

    void Describe(Description& description) override;

private:
    void Open(Action callback);

    Ref<RewardBackdrop> backdrop;
    Ref<Widget> chestTransfrom;
    Ref<Image> chestImage;
    Ref<Label> chestName, tapToOpenText;
    Ref<Button> tapToOpen;
};

}  // namespace strivix
