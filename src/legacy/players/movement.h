#pragma once

#include "app/common.h"

namespace strivix {

struct MiniEvent;

/// The first pitch hazard's motion: it makes one hazard from its record, lets it show up in the record's way, spins
/// it, runs it each time to the anchor farthest from it until its time is up, and then lets it go. Each of its segments
/// lasts the record's `speed` in seconds.
class Movement final : public Component {
public:
    Shared<MiniEvent> config;

    void MoveTo();
    void StartTweening();
    Ref<Object> FindFurthestObject(const std::vector<Ref<Object>>& objects);
    void DestroyCOT();
    /// Takes this object itself to the anchor farthest from the hazard over 5 s.
    void Test();

    Ref<Object> Hazard() const { return COT; }
    float Remaining() const { return duration; }
    bool IsTimerRunning() const { return timerIsRunning; }

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Leave();

    Ref<Object> startPoint;
    Ref<Object> endPoint;
    float duration = 0;
    bool timerIsRunning = false;
    Ref<Object> COT;
    std::vector<Ref<Object>> taggedObjects;
};

}  // namespace strivix
