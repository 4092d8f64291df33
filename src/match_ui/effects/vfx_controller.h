#pragma once

#include <memory>

#include "app/common.h"

namespace strivix {

class VFXPlayer;

/// The effects of one character or ball.
class VFXController final : public Component {
public:
    ENGINE_NESTED_ENUM(ObjectType, CHARACTER, BALL)
    ENGINE_NESTED_ENUM(VFX_Enum, DASH, NORMAL_SHOOT, POWER_SHOOT, RECOVERY, STUN, TELEPORT, SPEED_BOOSTER_START,
                       SPEED_BOOSTER_TRAIL, SPEED_BOOSTER_END, BLOCK, NONE, SHIELD, POWER_DASH, NORMAL_SHOOT_AI,
                       POWER_SHOOT_AI)

    /// One effect: all that is at and below an object, which is active only while it plays.
    struct ParticleSystemGroup {
        VFX_Enum vfxId = VFX_Enum::NONE;
        Ref<Object> parent;

        ENGINE_RECORD(vfxId, parent)

        void Play() const;
        void Stop() const { parent->SetActive(false); }
        /// Seconds until its last particle is gone.
        float Duration() const;
    };

    VFXController();
    ~VFXController() override;

    /// Plays or stops. An effect that the object lacks is ignored.
    void PlayVFX(VFX_Enum vFX, bool status, bool autoStop = false);
    void ResetVFX();
    /// Binds the effects to the character or ball on the object.
    void InitVFXPlayer();
    /// The last one played, until any is stopped.
    VFX_Enum GetCurrentVFX() const { return currentVFX; }
    /// A reset cancels it.
    void SetDelay(float time, Action callback);

    void Describe(Description& description) override;

private:
    void OnCreate() override { Restart(); }
    void OnEnable() override;
    void OnDisable() override;
    void Restart();

    ObjectType objectType = ObjectType::CHARACTER;
    std::vector<ParticleSystemGroup> particleSystemGroups;
    bool isRealtimePvP = false;  ///< A networked object binds its effects itself, once it is spawned.

    std::unique_ptr<VFXPlayer> vfxPlayer;
    VFX_Enum currentVFX = VFX_Enum::NONE;
};

}  // namespace strivix
