/*
 * Works out a star's discounted cost and writes its price. Both functions read the
 * isTeamManagementftue flag, so while stars are free there is no discount and the label says so.
 */
#include "economy/market/star_price.h"

#include "app/localisation/translate.h"
#include "economy/shop/price_tag.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

std::optional<int> DiscountedCost(const StarPlayerData& star, const StrivixPlayerData& save) {
    if (!save.isTeamManagementftue || star.discount < 1) return std::nullopt;
    // The cast drops any fraction, so 74.9 becomes 74, and the lower bound keeps a discount above
    // 100 from giving a negative price.
    return std::max(0, static_cast<int>(DiscountedPrice(static_cast<float>(star.purchaseValue), star.discount)));
}

void ShowStarPrice(const IControllerManager& hub, const StarPlayerData& star, std::optional<int> discountedCost,
                   Ref<Label> priceText, Ref<Image> currencyImg) {
    const bool isFree = !SaveOf(hub).isTeamManagementftue;
    priceText->SetText(isFree ? Translate("Free") : ToText(discountedCost.value_or(star.purchaseValue)));
    currencyImg->SetPicture(CurrencyImage(hub, star.purchaseType == LootBoxUnlockType::COIN));
}

}  // namespace strivix
