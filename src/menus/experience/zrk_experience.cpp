/*
 * Runs a panel with three links and a cancel button. Initialize takes the addresses from the data
 * provider, wires the buttons and opens the panel; OnActivated then reports back to the caller,
 * and a tap on a link opens its address through the platform.
 */
#include "menus/experience/zrk_experience.h"

#include "app/i_controller_manager.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"
#include "platform/links.h"
#include "platform/services.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(ZRK_Experience);

void ZRK_Experience::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, buyTicketButton, tableReservationButton, menuButton, cancelButton, container);
}

void ZRK_Experience::Initialize(IControllerManager* controllerManager, Action OnInitialized) {
    // Must precede the next line, which reads the container's widget.
    if (!container) container = Self()->Child(0);
    initializeJumpBackView(Self()->Get<CanvasGroup>(), controllerManager, container->Get<Widget>());
    this->OnInitialized = std::move(OnInitialized);
    // May be null; the panel still opens, and OpenLink then ignores taps.
    zRKExperienceData = controllerManager->getPlayfabDataProvider()->GetZRK_ExperienceData();

    buyTicketButton->SetOnClick({this, &ZRK_Experience::OnClickBuyButton});
    tableReservationButton->SetOnClick({this, &ZRK_Experience::OnClicktableReservationButton});
    menuButton->SetOnClick({this, &ZRK_Experience::OnClickmenuButton});
    cancelButton->SetOnClick({this, &ZRK_Experience::OnClickCancel});
    // Last, because OnActivated calls the stored OnInitialized and the buttons should be wired by
    // then.
    ActivateView();
}

void ZRK_Experience::OnActivated() {
    UIBasePanel::OnActivated();
    OnInitialized();
}

void ZRK_Experience::OnClickCancel() {
    // Drops the link handlers first, so that a tap while the panel closes opens nothing.
    for (const Ref<Button>& link : {buyTicketButton, tableReservationButton, menuButton}) link->SetOnClick({});
    DeactivateView();
}

// The pointer to member picks which address to open, so the three handlers share the checks.
void ZRK_Experience::OpenLink(std::string ZRK_ExperienceData::* address) const {
    if (zRKExperienceData && !IsClosing()) platform::Get().links.Open((*zRKExperienceData).*address);
}

}  // namespace strivix
