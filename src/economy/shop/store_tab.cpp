/*
 * Ties a tab's button to its scrolling row: selecting the tab shows the highlight and the row and
 * recolours the caption, and deselecting it reverses this.
 */
#include "economy/shop/store_tab.h"

#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(StoreTab);

void StoreTab::Describe(Description& description) {
    ENGINE_FIELDS(description, row, highlight, caption, buttonSelectedColor, buttonIdleColor);
}

void StoreTab::SetOnClick(Action action) {
    // The Button must be on the same object as this component.
    Self()->Get<Button>()->SetOnClick(std::move(action));
}

void StoreTab::SetSelected(bool selected) {
    highlight->SetActive(selected);
    caption->SetColor(selected ? buttonSelectedColor : buttonIdleColor);
    row->Self()->SetActive(selected);
    // Runs on each selection, even of the tab already selected, so the row starts from position 0
    // and earlier scrolling is not kept.
    if (selected) row->SetHorizontalPosition(0);
}

Ref<Object> StoreTab::Container() const {
    return row->Content()->Self();
}

}  // namespace strivix
