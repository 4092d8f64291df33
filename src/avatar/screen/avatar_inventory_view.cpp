/*
 * Switches the avatar screen between the colour panel and one shared list of item cards. A click
 * on a slot's tab highlights it, filters the cards by their item's category and then announces the
 * tab; the look tab only swaps the panels.
 */
#include "avatar/screen/avatar_inventory_view.h"

#include "avatar/screen/avatar_option_button.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace strivix {
namespace {

constexpr float kUnselectedIconAlpha = 0.7f;

// The look holds tab 0, so slots are shifted by one: slot value 2 has tab 3. Badges are indexed by
// the slot itself, without the shift.
int TabOf(ViewSlot slot) {
    return static_cast<int>(slot) + 1;
}

}  // namespace

ENGINE_COMPONENT(AvatarInventoryView);

void AvatarInventoryView::Describe(Description& description) {
    ENGINE_FIELDS(description, tabs, badges, _colorPanel, _partPanel, _partListParent, _colorSelected,
                  _colorUnselected);
}

void AvatarInventoryView::OnEnable() {
    tabs.at(kLookTab)->SetOnClick({this, &AvatarInventoryView::OnLookClick});
    for (const ViewSlot slot : kViewSlots)
        tabs.at(TabOf(slot))->SetOnClick({this, [this, slot] { OnPartClick(slot); }});
}

void AvatarInventoryView::OnPartClick(ViewSlot slot) {
    Select(TabOf(slot));
    for (const Ref<Object>& card : _partListParent->Children()) {
        // A doomed card is still among the children, so it is hidden before its button or item is
        // touched.
        card->SetActive(!card->IsDoomed() && card->Get<AvatarOptionButton>()->getItemData()->ItemCategory == slot);
    }
    OnTabChanged.Raise(TabOf(slot));
}

void AvatarInventoryView::Select(int tab) {
    for (const Ref<Button>& each : tabs) {
        const bool selected = each == tabs[tab];
        each->Self()->Get<Image>()->SetColor(selected ? _colorSelected : _colorUnselected);
        each->Self()->Child(0)->Get<Image>()->SetColor(kWhite.WithAlpha(selected ? 1 : kUnselectedIconAlpha));
    }
    _colorPanel->SetActive(tab == kLookTab);
    _partPanel->SetActive(tab != kLookTab);
}

}  // namespace strivix
