#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "match/hazards/mini_event.h"

namespace strivix {

class COTBehaviour;

/// Puts one hazard at a time on the pitch. It roams between the anchors until its time is up, or until a touch splits
/// it into pieces, which are the COTBehaviour's on the same object.
class MiniEventController final : public Component {
public:
    Event<Ref<Object>> OnHitWithObject;

    bool isDivided = false;  ///< Pieces are on the pitch.

    Ref<Object> Hazard() const { return miniEventObject; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Spawn();
    void BeginMiniEvent();
    void SpawnMiniEvent();
    Tween Appear();
    void StartMiniEventMotion();
    void MiniEventController_OnTrigger_Enter(Ref<Collider> source, Ref<Collider> other);
    void Divide();
    void KillMiniEvent();
    void ForceDestroyMiniEvent(bool spawnNextEvent);

    void OnGameResumed();
    void OnGameReset();
    void OnHalfTimeReached();
    void OnTimeOver();
    void OnEndGame() { SetEnabled(false); }

    // The last of two or more is never drawn, from either list.
    std::vector<Shared<MiniEvent>> availableMiniEvents;
    std::vector<Ref<Object>> spawnPoints;                      ///< By default, the anchors.
    std::map<std::string, Shared<MiniEvent>> localMiniEvents;  ///< By scenery: what appears there instead.

    Ref<COTBehaviour> cOTBehaviour;
    Shared<MiniEvent> currentMiniEvent;
    Ref<Object> miniEventObject;
    float initialTime = 0;  ///< When it appeared.
};

}  // namespace strivix
