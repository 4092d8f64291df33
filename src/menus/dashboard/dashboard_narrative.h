#pragma once

#include "app/ui/guidance/narrative_base.h"

namespace strivix {

/// Leads a new player from the main menu to the avatar screen, and then destroys its object.
class DashboardNarrative final : public NarrativeBase {
public:
    enum class DashboardFTUE { None, AvatarButton, End };

    static inline Event<DashboardFTUE> OnShowFTUEStep;
    static inline Event<> OnHideFTUEStep;

    /// Does nothing while it is running already.
    void Init();
    void ShowFTUE(DashboardFTUE fTUEID);

private:
    int StepNumber(const CanvasReorder& step) const override { return step.dashboardFTUE; }
    void OnEnable() override;
    void OnDisable() override;

    void Finish();

    bool hasStarted = false;
};

}  // namespace strivix
