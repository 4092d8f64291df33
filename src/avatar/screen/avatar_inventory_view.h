#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

/// The avatar screen's row of tabs: the look first, then one for each slot.
class AvatarInventoryView : public Component {
public:
    /// With the index of a slot's tab, 1..4.
    static inline Event<int> OnTabChanged;

    void OnPartClick(ViewSlot slot);
    void OnLookClick() { Select(kLookTab); }
    void SetBadge(ViewSlot slot, bool shown) { badges.at(static_cast<size_t>(slot))->SetActive(shown); }
    void HideIndicator(ViewSlot slot) { SetBadge(slot, false); }

    void Describe(Description& description) override;

private:
    static constexpr int kLookTab = 0;

    void OnEnable() override;
    void Select(int tab);

    std::vector<Ref<Button>> tabs;    ///< The first child of each is its icon.
    std::vector<Ref<Object>> badges;  ///< By slot.
    Ref<Object> _colorPanel;
    Ref<Object> _partPanel;
    Ref<Object> _partListParent;
    Color _colorSelected, _colorUnselected;
};

}  // namespace strivix
