#pragma once

#include "economy/club/reported_narrative.h"

namespace strivix {

class PlayerSlot;

ENGINE_ENUM(FerrovaMarketFTUE, None, FM_FTUE_001, FM_FTUE_002, FM_FTUE_003, FM_FTUE_004, END)

/// Guides a new player through signing a free star, in the middle of the club's guidance:
///
///     001 welcome, 002 the first slot, 003 the celebration, 004 to the club
class FerrovaMarketNarrative final : public ReportedNarrative {
public:
    static inline Event<FerrovaMarketFTUE> OnShowFTUEStep;
    static inline Event<> OnHideFTUEStep;

    FerrovaMarketNarrative() : ReportedNarrative("FerrovaMarket") {}

    /// Starts it, unless it is done or the player could not afford the slot's star.
    void CheckFTUEStatus(const PlayerSlot& firstSlot);
    /// Whether a step is on show.
    bool IsActive() const { return currentFtue && currentFtue->Self()->IsActive(); }

private:
    int StepNumber(const CanvasReorder& step) const override { return step.ferrovaMarketFTUE; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void StartFTUE();
    void ShowFTUE(FerrovaMarketFTUE fTUEID);
};

}  // namespace strivix
