#pragma once

#include "app/ui/ui_base_panel.h"
#include "economy/routes.h"

namespace strivix {

/// The star market.
class FerrovaMarketView : public UIBasePanel {
public:
    static inline Event<> OnStarPurchase, OnRareStarPurchase, OnEpicStarPurchase, OnLegendStarPurchase;

    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        ClubManagerNextScreen lastScreenForClubManager, const std::string& autoClickId = {}) {}
};

}  // namespace strivix
