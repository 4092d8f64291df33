/*
 * Holds the state of a swap between frames: the two travellers with the spots they stood on, the
 * started flag and the running routine. Both ways of ending go through Finish and differ only in
 * whether the origins are exchanged first.
 */
#pragma once

#include "engine/tween/ease.h"
#include "players/powerups/powerup.h"

namespace strivix {

class PlayerBase;

/// Swaps two characters, who sink into the ground and rise at each other's place.
class TeleportPowerup final : public Powerup {
public:
    TeleportPowerup() : Powerup(PowerupType::TELEPORT) {}

    void Activate(Ref<PlayerBase> thisPlayer, Ref<PlayerBase> opponentPlayer);
    /// Puts both back where they stood.
    void ForceDeactivate() override { Finish(false); }

    void Describe(Description& description) override;

private:
    struct Traveller {
        Ref<Object> object;
        Vec3 origin{};
    };

    void OnActivatedUpdate() override;
    void OnDeactivate() override { Finish(true); }

    Routine Swap();
    void NoteOrigins();
    void Travel(Ref<Object> traveller, Vec3 destination, std::string tweenId);
    void Finish(bool swapped);
    // The two ids must differ, so that each character's tween can be killed by its own.
    std::string teleportTweener1() const { return Self()->Name() + "Teleport1"; }
    std::string teleportTweener2() const { return Self()->Name() + "Teleport2"; }

    Ease drowningEase = Ease::OutSine;
    Ease emergingEase = Ease::InSine;
    Traveller own;
    Traveller opponent;
    // Set when the routine starts and cleared by Finish, which makes the power-up ready for
    // another run.
    bool isTeleportExecuted = false;
    Routine _teleportExecution;
};

}  // namespace strivix
