#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

class PlayerControllerV2;

/// Plays the earlier user's characters in a developer's scene. It turns on their log lines and writes every change
/// of their state; with an earlier-generation `user`, it kicks off, hands it the ball that it runs into, and has it
/// shoot once it has carried the ball to the place tagged "End".
class EarlierPlayersDirector final : public Component {
public:
    Ref<PlayerControllerV2> user;
    float kickOffDelay = 1;
    float shootingRange = 1.5f;  ///< How near "End" the shot comes, along x.

    void Describe(Description& description) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void KickOff();
    void OnState(PlayerState state);
    void OnBall();

    Ref<Object> end;
};

}  // namespace strivix
