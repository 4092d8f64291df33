/*
 * Keeps the clock and the on/off flag of a timed effect: activation starts the clock, and each
 * frame while active either runs the effect's update or ends it.
 */
#include "players/powerups/powerup.h"

#include "engine/scene/description.h"
#include "engine/scene/time.h"

namespace strivix {

void Powerup::Describe(Description& description) {
    ENGINE_FIELDS(description, deactivationMode, duration, warmupTime);
}

void Powerup::Activate() {
    if (std::exchange(activated, true)) return;
    startTime = Time::Now();
    OnActivate();
    onPowerupActivated.Raise(powerupType);
}

void Powerup::Deactivate() {
    if (!std::exchange(activated, false)) return;
    OnDeactivate();
    onPowerupDeactivated.Raise(powerupType);
}

void Powerup::Prolong() {
    startTime = Time::Now();
}

float Powerup::Elapsed() const {
    return Time::Now() - startTime;
}

void Powerup::OnUpdate() {
    if (!activated) return;
    // With a duration of 10 and a warm-up of 2, this holds once more than 12 seconds have passed.
    const bool expired = deactivationMode == DeactivationMode::Automatic && Remaining() < 0;
    expired ? Deactivate() : OnActivatedUpdate();
}

}  // namespace strivix
