#pragma once

#include "match/contests/contacts.h"
#include "match/contests/possession.h"
#include "match/contests/powerup_gate.h"
#include "match/director/ai_director.h"

namespace strivix {

/// The football between two whistles. It holds those who settle it, and keeps them listening to whoever leads each
/// side.
class MatchPlay final : public Tracked {
public:
    explicit MatchPlay(GameController& match);

    Possession possession;
    Contacts contacts;
    PowerupGate powerups;
    AIDirector director;

    /// From a kick-off until the next reset, or the end.
    bool IsRunning() const { return running; }
    /// With `shouldPerfromSwitch` each side's lead goes back to the character who had it at the first kick-off.
    void OnPlayReset(bool shouldPerfromSwitch);
    void ResetShotCount() { director.totalAIShootsWithoutGoal = 0; }
    void ProcessPlayerPass() { possession.ProcessPlayerPass(); }
    bool CanPlayerPerformPowerup(PowerupType type) const { return powerups.CanPlayerPerformPowerup(type); }

    // Disabling what is not listening is harmless.
    void ListenToEvents();
    void DisableEvents();
    void ListenToPlayerEvents();
    void DisablePlayerEvents();
    void ListenToPlayerAllies() { WireAllies(true); }
    void ListenToAIEvents() { WireAI(true); }
    void DisableAIEvents() { WireAI(false); }

private:
    void WirePlayer(bool on);
    void WireAllies(bool on);
    void WireAI(bool on);
    void WirePitch(bool on);
    void WireMatch(bool on);
    void RestoreLeaders();
    void OnKickOff() { running = true; }
    void OnEnd() { running = false; }

    GameController& match;
    bool running = false;
};

}  // namespace strivix
