#pragma once

#include "app/ui/ui_base_panel.h"
#include "pvp/i_pvp_controller.h"

namespace strivix {

/// The panel that the online menu replaced. No scene has it.
class PvpView final : public UIBasePanel {
public:
    using NextScreen = PvpNextScreen;

    static inline NextScreen backScreen = NextScreen::DASHBOARD;

    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, NextScreen nextScreen);
    void OnActivated() override;

private:
    static Routine Open(Ref<PvpView> view);

    Routine opening;
};

}  // namespace strivix
