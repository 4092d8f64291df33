#pragma once

#include "match/hazards/mini_event.h"

namespace strivix {

/// The pieces of a split hazard. They scatter, then roam for the rest of its lifetime; a hit does not use one up.
class COTBehaviour final : public Component {
public:
    Event<Ref<Object>> OnHitWithDividedObject;

    /// The pieces of `whole`, for `t` seconds.
    void Spawn(Vec3 pos, float t, Shared<MiniEvent> whole);
    const std::vector<Ref<Object>>& Pieces() const { return divideObject; }
    void ForceDestroyDividedMiniEvent();

    /// Pieces that are still there stop where they are, and stay.
    void OnGameResumed();
    void OnGameReset() { ForceDestroyDividedMiniEvent(); }
    void OnHalfTimeReached();
    void OnTimeOver() { ForceDestroyDividedMiniEvent(); }

    void Describe(Description& description) override;

private:
    Ref<Object> CreatePiece(const Template& source, Vec3 position);
    void Scatter(Ref<Object> piece);
    void COT_OnTrigger_Enter(Ref<Collider> source, Ref<Collider> other);
    void KillMiniEvent();

    Shared<MiniEvent> currentMiniEvent;  ///< If it is set, every hazard splits into these pieces.

    Shared<MiniEvent> kind;  ///< Of the pieces on the pitch.
    std::vector<Ref<Object>> divideObject;
    std::vector<Ref<Object>> spawnPoints;
};

}  // namespace strivix
