#pragma once

#include "app/common.h"
#include "app/records/enums.h"
#include "app/records/missions.h"
#include "players/game_play_enums.h"

namespace strivix {

class INativeLoginController;
class PlayerControllerV3;

/// Turns what happens in videos, menus and matches into counts of mission attributes. Binding twice is harmless.
class MissionCounters final : public Tracked {
public:
    Event<MissionAttributes, float /*amount*/> onCount;

    void ListenToVideos();

    /// Until the player logs out.
    void DashboardEventSubscribe(Ref<INativeLoginController> login);
    void DashboardEventUnsubscribe();

    /// Binds the user's character, if this match counts at all.
    void OnGameStarted();
    void UpdatePlayer(Ref<PlayerControllerV3> player);
    void EventUnsubscribe();
    bool HasPlayer() const { return bool(playerControllerV3); }

private:
    void Count(MissionAttributes attribute, float amount = 1) { onCount.Raise(attribute, amount); }
    bool IsUserControlled() const;
    void EventSubscribe(Ref<PlayerControllerV3> player);

    void OnAdResult(bool granted);
    void OnLootBoxOpen(LootBoxType type);
    void OnShootPerformed(bool power);
    void OnPlayerGoal();
    void OnButton(ButtonType button);
    void OnStateChanged(PlayerState state);
    void OnBoostStarted();
    void OnBoostEnded();
    void OnTeleport();
    void OnPowerUp(MissionAttributes attribute);
    void OnEndGame(bool won);

    Ref<INativeLoginController> login;
    Ref<PlayerControllerV3> playerControllerV3;
    ShotType shotType = ShotType::NormalShot;  ///< Of the last press since the last goal.
    bool extraTime = false;
    std::optional<float> speedBoosterStart;  ///< Game time, while a boost runs.
};

}  // namespace strivix
