#pragma once

#include "app/ui/guidance/narrative_base.h"

namespace strivix {

ENGINE_ENUM(AvatarFTUE, None, END, FTUE_EQUIP_1, FTUE_EQUIP_2, FTUE_EQUIP_3, FTUE_EQUIP_4, FTUE_EQUIP_5, FTUE_EQUIP_6,
            FTUE_UPGRADE_1, FTUE_UPGRADE_2, FTUE_UPGRADE_3, FTUE_UPGRADE_4, FTUE_UPGRADE_5, FTUE_UPGRADE_6,
            FTUE_UPGRADE_7, FTUE_UPGRADE_8, FTUE_UPGRADE_9)

/// Teaches equipping on the first visit to the avatar screen, and upgrading on the next ones.
class AvatarNarrative : public NarrativeBase {
public:
    // The save's `avatarftueIndex`.
    static constexpr int kEquipPhase = 0;
    static constexpr int kUpgradePhase = 1;
    static constexpr int kAfterStorePhase = 2;

    static inline Event<AvatarFTUE> OnShowFTUEStep;
    static inline Event<> OnHideFTUEStep;
    static inline Event<> AvatarFTUECompleted;
    /// With kEquipPhase, or kUpgradePhase for any later one.
    static inline Event<int> AvatarSkipped;

    /// Begins this visit's part, or removes the guidance if the player has finished it.
    void Init();
    void ShowFTUE(AvatarFTUE id);
    void OnSkipButton();

private:
    int StepNumber(const CanvasReorder& step) const override { return step.avatarFTUE; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StopCurrentFTUE() override;

    void Begin();
    void LogStep() const;
    void LogCompleted() const;
};

}  // namespace strivix
