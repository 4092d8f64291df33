/*
 * Shows contract use by switching and tinting children that already exist, so a contract longer
 * than the row shows only as many matches as there are children.
 */
#include "economy/club/cards/star_contract_view.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace strivix {

ENGINE_COMPONENT(StarContractView);

void StarContractView::Describe(Description& description) {
    ENGINE_FIELDS(description, contractItems, _contractIcons, _consumedColor);
}

void StarContractView::Init(int consumptionCount, int contractValue) {
    for (int match = 0; contractItems && match < contractItems->ChildCount(); ++match) {
        const Ref<Object> box = contractItems->Child(match);
        box->SetActive(match < contractValue);
        box->Child(0)->SetActive(match < consumptionCount);
    }
    for (int match = 0; _contractIcons && match < _contractIcons->ChildCount(); ++match) {
        const Ref<Object> icon = _contractIcons->Child(match);
        icon->SetActive(match < contractValue);
        // With a contract of 5 and 2 used, icons 0 to 2 are white and 3 and 4 tinted. A count of
        // -1 gives 6, so every shown icon stays white.
        icon->Get<Image>()->SetColor(match < contractValue - consumptionCount ? kWhite : _consumedColor);
    }
}

}  // namespace strivix
