#pragma once

#include "app/ui/ui_base_panel.h"
#include "menus/experience/zrk_experience_data.h"

namespace strivix {

/// Links to the fan zone's tickets, tables and menu (template "popups/experience").
class ZRK_Experience final : public UIBasePanel {
public:
    /// `OnInitialized` runs once the panel has opened.
    void Initialize(IControllerManager* controllerManager, Action OnInitialized);

    void OnActivated() override;
    void Describe(Description& description) override;

private:
    void OnClickBuyButton() { OpenLink(&ZRK_ExperienceData::tickets); }
    void OnClicktableReservationButton() { OpenLink(&ZRK_ExperienceData::reservations); }
    void OnClickmenuButton() { OpenLink(&ZRK_ExperienceData::menu); }
    void OnClickCancel();
    void OpenLink(std::string ZRK_ExperienceData::* address) const;

    Ref<Button> buyTicketButton;
    Ref<Button> tableReservationButton;
    Ref<Button> menuButton;
    Ref<Button> cancelButton;
    Ref<Object> container;  ///< The box that jumps; by default the first child.

    Action OnInitialized;
    Shared<ZRK_ExperienceData> zRKExperienceData;
};

}  // namespace strivix
