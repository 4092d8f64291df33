/*
 * Fills and hides the panel that lists a loot box's odds. DropRate::Init hands one record entry to
 * each row, and a row hides its cells, or itself, where there is no chance. Showing the panel is
 * left to its owner; a press outside closes it in OnUpdate, which relies on the pointer callbacks
 * to keep isTappedOnUI current.
 */
#include "economy/shop/drop_rate.h"

#include "app/localisation/translate.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"

namespace strivix {
namespace {

/// Hides the label's parent if there is no chance. Returns whether there is one.
bool ShowChance(Ref<Label> label, float percent, std::string text) {
    label->SetText(std::move(text));
    label->Self()->Parent()->SetActive(percent > 0);
    return percent > 0;
}

}  // namespace

ENGINE_COMPONENT(DropRateItem);

void DropRateItem::Describe(Description& description) {
    ENGINE_FIELDS(description, rarityText, capPercentage, shirtPercentage, PantPercentage, shooesPercentage);
}

void DropRateItem::Init(const LootIteminfo& lootIteminfo) {
    const std::pair<Ref<Label>, float> cells[] = {{capPercentage, lootIteminfo.cap},
                                                  {shirtPercentage, lootIteminfo.shirt},
                                                  {PantPercentage, lootIteminfo.pant},
                                                  {shooesPercentage, lootIteminfo.shooes}};
    bool anyChance = false;
    // The |= calls ShowChance for each cell even once one has a chance, so the rest are filled or
    // hidden too. A chance of 12.5 reads 12.50%.
    for (const auto& [label, percent] : cells) anyChance |= ShowChance(label, percent, Format("{0:0.00}%", percent));
    Self()->SetActive(anyChance);
    if (anyChance) rarityText->SetText(Translate(lootIteminfo.namekey));
}

ENGINE_COMPONENT(DropRate);

void DropRate::Describe(Description& description) {
    ENGINE_FIELDS(description, itemDropRate, coinPercent, tokenPercent);
}

void DropRate::Init(const LootInfo& lootInfo) {
    Show(false);
    // A caption's present text is its translation key, so this comes before the figures are filled
    // in, and a second run would look up text already translated.
    for (const Ref<Label>& caption : Self()->GetAllInChildren<Label>(Search::All)) {
        if (!caption->Text().empty()) caption->SetText(Translate(caption->Text()));
    }
    for (size_t row = 0; row < itemDropRate.size(); ++row) {
        itemDropRate[row]->Init(row < lootInfo.lootIteminfo.size() ? lootInfo.lootIteminfo[row] : LootIteminfo());
    }
    // Both results are stored before the || below, so that neither label is skipped.
    const bool givesCoins = ShowChance(coinPercent, lootInfo.coin, ToText(lootInfo.coin));
    const bool givesTokens = ShowChance(tokenPercent, lootInfo.token, ToText(lootInfo.token));
    coinPercent->Self()->Parent()->Parent()->SetActive(givesCoins || givesTokens);
}

void DropRate::OnUpdate() {
    if (Input::Get().PointerWentDown() && !isTappedOnUI) Show(false);
}

}  // namespace strivix
