#pragma once

#include "app/ui/guidance/narrative_base.h"

namespace strivix {

/// Guides a new player through opening a first chest. It is destroyed once that is done.
class ShopNarrative final : public NarrativeBase {
public:
    ENGINE_NESTED_ENUM(ShopFTUE, None, Start, SilverChest, Reward, Back, End)

    static inline Event<ShopFTUE> OnShowFTUEStep;
    static inline Event<> OnHideFTUEStep;

    void ShowFTUE(ShopFTUE fTUEID);
    void StopCurrentFTUE() override;

private:
    int StepNumber(const CanvasReorder& step) const override { return step.shopFTUE; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ReportStart();
    void ReportStep() const;
    void Finish();

    Tween fade;
};

}  // namespace strivix
