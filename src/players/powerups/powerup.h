#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

/// A timed effect on a character's object.
class Powerup : public Component {
public:
    using PowerupEvent = Event<PowerupType>;
    ENGINE_NESTED_ENUM(DeactivationMode, Automatic, Manual)

    PowerupEvent onPowerupActivated;
    PowerupEvent onPowerupDeactivated;

    const PowerupType powerupType;
    DeactivationMode deactivationMode = DeactivationMode::Automatic;
    float duration = 10;   ///< Seconds, after the warm-up.
    float warmupTime = 0;  ///< Seconds.

    /// The object's own, or else a new one with these times.
    template <class T>
    static Ref<T> Provide(Ref<Object> holder, float duration, float warmupTime = 0) {
        if (const Ref<T> existing = holder->Get<T>()) return existing;
        return holder->Add<T>([&](T& powerup) {
            powerup.duration = duration;
            powerup.warmupTime = warmupTime;
        });
    }

    /// Neither does anything a second time.
    void Activate();
    void Deactivate();
    /// Counts its time afresh from now.
    void Prolong();
    bool IsActivated() const { return activated; }
    /// Undoes an effect that is under way, and raises nothing.
    virtual void ForceDeactivate() {}

    void Describe(Description& description) override;

protected:
    explicit Powerup(PowerupType type) : powerupType(type) {}

    virtual void OnActivate() {}
    virtual void OnActivatedUpdate() {}
    virtual void OnDeactivate() {}

    float Elapsed() const;
    float Remaining() const { return duration + warmupTime - Elapsed(); }

private:
    void OnUpdate() override;

    float startTime = 0;
    bool activated = false;
};

}  // namespace strivix
