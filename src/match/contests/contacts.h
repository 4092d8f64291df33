#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"

namespace strivix {

class GameController;
class PlayerBase;

/// Rules on what touches what: characters and the ball, walls, fences and hazards.
class Contacts final : public Tracked {
public:
    explicit Contacts(GameController& match) : match(match) {}

    /// Each holds for a moment after that side's leader has touched a wall.
    bool playerAlongWall() const;
    bool aiAlongWall() const;
    void ForgetWalls() { playerAtWall = aiAtWall = std::nullopt; }

    // ---- Characters and the ball

    void OnPlayerCollidedWithBall();
    void OnAICollidedWithBall();
    void Player_onBallCollidedWhileDash();
    void Ai_onBallCollidedWhileDash();
    void MiniEventController_OnHitWithObject(Ref<Object> hit);

    // ---- Walls and fences

    void Wall_onWallCollidedWithBall(bool isCollidingWithNormalWall);
    void X_onWallContinuousCollidedWithBall(bool isCollidingWithNormalWall);
    void X_onCharacterCollidedWithWall(Ref<PlayerBase> character);
    void FenceWall_OnCollision_Enter(Ref<Collider> source, const Contact& otherCollision);
    void FenceWall_OnCollision_Exit(Ref<Collider> source, const Contact& otherCollision);
    /// Whoever has the ball lets it go.
    void OnPlayerOrAICollidedWithBoundary();

private:
    bool UserWinsContest();
    bool AIWinsContest();
    void PressTheUser();
    void BlockAIAfterStun();
    bool DashFreesBallFrom(Ref<PlayerBase> rival);
    void KnockDown(Ref<PlayerBase> character);
    void KnockBallOn(Ref<PlayerBase> dasher, bool isPlayer);

    Ref<PlayerBase> Holder() const;
    void OnFreeBallHitWall();
    void pauseBallIterpolationWhenAcquiredByAIorPlayer();
    void resumeBallInterpolationWhenAcquired();
    bool ifCurrentGameObjectIsMainCharacter(Ref<Object> character) const;

    GameController& match;
    // The last touches of a wall, in game time.
    std::optional<float> playerAtWall, aiAtWall;
};

}  // namespace strivix
