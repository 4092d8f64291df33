#pragma once

#include "app/common.h"
#include "app/records/reward_data.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// The chances of one rarity's items. Each label's parent is its cell.
class DropRateItem final : public Component {
public:
    void Init(const LootIteminfo& lootIteminfo);

    void Describe(Description& description) override;

private:
    Ref<Label> rarityText, capPercentage, shirtPercentage, PantPercentage, shooesPercentage;
};

/// The odds of a loot box. A press anywhere else hides it.
class DropRate final : public Component, public PointerListener {
public:
    /// Fills it and leaves it hidden. A row that the record has no entry for is left out.
    void Init(const LootInfo& lootInfo);
    void Show(bool isShow) { Self()->SetActive(isShow); }
    bool IsActive() const { return Self()->IsActiveInScene(); }

    void OnPointerDown(const PointerEvent&) override { isTappedOnUI = true; }
    void OnPointerUp(const PointerEvent&) override { isTappedOnUI = false; }

    void Describe(Description& description) override;

private:
    void OnUpdate() override;

    std::vector<Ref<DropRateItem>> itemDropRate;
    Ref<Label> coinPercent, tokenPercent;  ///< Each in an entry, and both entries in the currencies' section.
    bool isTappedOnUI = false;
};

}  // namespace strivix
