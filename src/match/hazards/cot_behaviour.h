#pragma once

#include "match/hazards/mini_event.h"

namespace strivix {

/// The pieces of a split hazard. They scatter, then roam for the rest of its lifetime; a hit does not use one up.
class COTBehaviour final : public Component {
public:
    Event<Ref<Object>> OnHitWithDividedObject;

    void Spawn(Vec3 pos, float t);
    const std::vector<Ref<Object>>& Pieces() const { return divideObject; }
    void ForceDestroyDividedMiniEvent();
    void COTPauseTweeners(bool pause);

    /// Pieces that are still there stop where they are, and stay.
    void OnGameResumed();
    void OnGameReset();
    void OnHalfTimeReached();
    void OnTimeOver() { ForceDestroyDividedMiniEvent(); }

    void Describe(Description& description) override;

private:
    Ref<Object> CreatePiece(const Template& source, Vec3 position);
    void Scatter(Ref<Object> piece);
    void COT_OnTrigger_Enter(Ref<Collider> source, Ref<Collider> other);
    void KillMiniEvent();

    Shared<MiniEvent> currentMiniEvent;  ///< Its own, whichever hazard was drawn.

    std::vector<Ref<Object>> divideObject;
    std::vector<Ref<Object>> spawnPoints;
};

}  // namespace strivix
