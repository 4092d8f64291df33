#pragma once

#include "app/common.h"
#include "match_ui/effects/vfx_controller.h"

namespace strivix {

/// Plays a VFXController's effects on the events of the character or ball beside it, for as long as it lives.
class VFXPlayer final : public Tracked {
public:
    VFXPlayer(VFXController& controller, VFXController::ObjectType objectType);

private:
    // Offline and networked ones have events of the same names.
    void ListenToCharacter(const auto& character);
    void ListenToBall(auto& ball);
    /// Plays while `character`, which raised the events, is enabled.
    void Bind(const auto& character, auto& start, auto& end, VFXController::VFX_Enum effect);
    void OnShoot(bool normalShoot, bool isPlayer);
    void OnReset() { vfxController.ResetVFX(); }

    VFXController& vfxController;
    std::string dbgName = "unknown";  ///< Whose effects these are, for the log.
};

}  // namespace strivix
