#pragma once

#include "economy/club/reported_narrative.h"

namespace strivix {

class PlayerSlot;

ENGINE_ENUM(FerrovaMarketFTUE, None, FM_FTUE_001, FM_FTUE_002, FM_FTUE_003, FM_FTUE_004, END)

/// Guides a new player through signing a free star, in the middle of the club's guidance:
///
///     001 welcome, 002 the first slot, 003 the celebration, 004 to the club
///
/// As the club's steps do, it reads the club and the market when a step begins: it is not started for a club that
/// holds a star for each place, and its signing step needs the first slot's star still to sign.
class FerrovaMarketNarrative final : public ReportedNarrative {
public:
    static inline Event<FerrovaMarketFTUE> OnShowFTUEStep;
    static inline Event<> OnHideFTUEStep;

    FerrovaMarketNarrative() : ReportedNarrative("FerrovaMarket") {}

    /// Starts it, unless it is done or the player could not afford the slot's star.
    void CheckFTUEStatus(Ref<PlayerSlot> firstSlot);
    /// Whether a step is on show.
    bool IsActive() const { return currentFtue && currentFtue->Self()->IsActive(); }

private:
    int StepNumber(const CanvasReorder& step) const override { return step.ferrovaMarketFTUE; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void StartFTUE();
    void ShowFTUE(FerrovaMarketFTUE fTUEID);
    bool CanSignTheFirstStar() const;

    Ref<PlayerSlot> firstSlot;
};

}  // namespace strivix
