#pragma once

#include "economy/club/reported_narrative.h"

namespace strivix {

class StarSlot;

ENGINE_ENUM(ClubManagerFTUE, None, CM_001, CM_002, CM_003, CM_004, CM_005, CM_006, CM_007, CM_008, CM_009, CM_010,
            CM_011, CM_012, CM_013, CM_014, END)

/// Guides a new player through the club, in two visits with the market between them:
///
///     001 welcome, 010 the first slot, 005 the bench, 004 lined up, 014 contracts, 011 to the market
///     012 the second slot, 013 the bench, 009 back
///
/// Each step states what it needs of the club, and checks it as it begins: one that points at an empty slot, a star on
/// the bench or the market, or the way back once the team is full. One whose need does not hold gives way to the step
/// that the club calls for, so that a visit starts from the club as the player left it, by whatever road: a star
/// signed outside the guidance, the market's guidance met first, or the game closed on the way.
///
/// A bench step leaves a card's own buttons within reach. It steps aside while the sale box that they open is up, and
/// once the bench is empty, after a sale or a release, it points at the market instead.
class ClubManagerNarrative final : public ReportedNarrative {
public:
    static inline Event<ClubManagerFTUE> OnShowFTUEStep;
    static inline Event<> OnHideFTUEStep;

    ClubManagerNarrative() : ReportedNarrative("ClubManager") {}

    /// What the steps ask of the club.
    struct Club {
        bool full = false;  ///< Every slot's star is lined up, whether or not each is shown.
        bool firstSlotEmpty = true;
        bool starOnBench = false;
    };

    void Describe(Description& description) override;

private:
    int StepNumber(const CanvasReorder& step) const override { return step.clubManagerFTUE; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StepOutOfReach() override;

    void ShowFirstStep();
    void ShowFTUE(ClubManagerFTUE fTUEID);
    Club ClubNow() const;
    /// The step asked for, if the club gives it what it needs; otherwise the one that the club calls for.
    ClubManagerFTUE StepFor(ClubManagerFTUE wanted) const;
    bool IsOnBenchStep() const;
    void OnSaleOpened();
    void OnSaleClosed();

    std::vector<Ref<StarSlot>> _starSlots;
};

}  // namespace strivix
