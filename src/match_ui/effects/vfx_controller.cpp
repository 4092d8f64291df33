/*
 * Plays and stops the particle effects of one object by switching the parent of each group on and
 * off. On creation, and at every player switch heard while enabled, it resets all of them and,
 * unless the object is networked, builds a new VFXPlayer to drive them from events.
 */
#include "match_ui/effects/vfx_controller.h"

#include "app/utilities/x_debug.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/description.h"
#include "match_ui/effects/vfx_player.h"
#include "players/game_play_events.h"

namespace strivix {

void VFXController::ParticleSystemGroup::Play() const {
    parent->SetActive(true);
    for (const Ref<ParticleEmitter>& emitter : parent->GetAllInChildren<ParticleEmitter>()) emitter->Play();
}

float VFXController::ParticleSystemGroup::Duration() const {
    float longest = 0;
    for (const Ref<ParticleEmitter>& emitter : parent->GetAllInChildren<ParticleEmitter>()) {
        // An emitter that emits for 1 second after a delay of 0.5, with particles living up to 2,
        // needs 3.5 seconds; the longest one decides.
        longest = std::max(longest, emitter->Duration() + emitter->StartDelay() + emitter->LongestLifetime());
    }
    return longest;
}

ENGINE_COMPONENT(VFXController);

// Defined here, where VFXPlayer is complete, because the unique_ptr must be able to delete it.
VFXController::VFXController() = default;
VFXController::~VFXController() = default;

void VFXController::Describe(Description& description) {
    ENGINE_FIELDS(description, objectType, particleSystemGroups, isRealtimePvP);
}

void VFXController::OnEnable() {
    GamePlayEvents::playerSwitchHappened.Add(this, &VFXController::Restart);
}

void VFXController::OnDisable() {
    GamePlayEvents::playerSwitchHappened.RemoveAll(this);
}

void VFXController::Restart() {
    ResetVFX();
    if (!isRealtimePvP) InitVFXPlayer();
}

void VFXController::InitVFXPlayer() {
    // The new player is built, and has subscribed, before the assignment destroys the old one.
    vfxPlayer = std::make_unique<VFXPlayer>(*this, objectType);
    XDebug::Log("Init VFX " + Self()->Name(), Mask::Resources);
}

void VFXController::PlayVFX(VFX_Enum vFX, bool status, bool autoStop) {
    const auto group = std::ranges::find(particleSystemGroups, vFX, &ParticleSystemGroup::vfxId);
    if (group == particleSystemGroups.end()) return;
    currentVFX = status ? vFX : VFX_Enum::NONE;
    if (!status) return group->Stop();
    group->Play();
    // Goes through SetDelay, so a reset in the meantime cancels the stop.
    if (autoStop) SetDelay(group->Duration(), {this, [this, vFX] { PlayVFX(vFX, false); }});
}

void VFXController::SetDelay(float time, Action callback) {
    CallAfter(time, std::move(callback));
}

void VFXController::ResetVFX() {
    // Drops the callbacks given to SetDelay as well as the automatic stops.
    CancelCalls();
    for (const ParticleSystemGroup& group : particleSystemGroups) group.Stop();
    currentVFX = VFX_Enum::NONE;
}

}  // namespace strivix
