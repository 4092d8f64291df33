/*
 * Fills a reward tile with its pictures, amount and name, and can add an effect to it. The two
 * longer forms of Init build on the shortest, which leaves the name as it was.
 */
#include "economy/shop/ui_reward_item.h"

#include "app/ui/ui_helper.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(UiRewardItem);

void UiRewardItem::Describe(Description& description) {
    ENGINE_FIELDS(description, bg, item, count, itemName);
}

void UiRewardItem::Init(const Picture& bgImage, const Picture& itemImage, int amount, const std::string& name,
                        const Template& vfxObject) {
    // The pictures change places between the two forms. The effect is passed on as empty, so that
    // it is made once, below, where it can go behind the content.
    Init(amount, itemImage, bgImage, name, {});
    if (vfxObject) Instantiate(vfxObject, Self())->SetAsFirstSibling();
}

void UiRewardItem::Init(int amount, const Picture& iconImage, const Picture& bgImage, const std::string& rewardName,
                        const Template& coinsTokenVfx) {
    Init(amount, iconImage, bgImage);
    itemName->SetText(rewardName);
    if (coinsTokenVfx) Instantiate(coinsTokenVfx, Self());
}

void UiRewardItem::Init(int amount, const Picture& iconImage, const Picture& bgImage) {
    SetCount(amount);
    UIHelper::ShowOrHide(item, iconImage);
    UIHelper::ShowOrHide(bg, bgImage);
}

void UiRewardItem::SetCount(int value) {
    // An amount of 5 reads "x5".
    count->SetText("x" + ToText(value));
}

}  // namespace strivix
