#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "match/data/ball_data.h"
#include "players/game_play_events.h"

namespace strivix {

struct PhysicMatWithRB;

/// The ball as crash reports describe it.
struct BallState {
    std::string dribbleRootname;  ///< The carrier's name.
    std::string position;
    std::string currentIgnoredCollider;
    ENGINE_RECORD(dribbleRootname, position, currentIgnoredCollider)
};

/// The ball of an offline match. Free, it is a body; carried, it is a child of the carrier's foot and is moved by
/// tweens. It does not decide who has it: characters take and release it through GamePlayEvents.
class BallControllerV2 final : public Component {
public:
    static constexpr std::string_view dribbleRootNameGeneral = "footPos";
    static constexpr char dribbleTweenId[] = "dribble";

    GameplayEventTwoBoolean onShoot;  ///< (normalShoot, isPlayer)
    GameplayEvent onResetVFX;

    Shared<BallData> ballData;

    // ---- Who has it

    bool IsAcquired() const { return bool(dribbleRoot); }
    /// The carrier's foot.
    Ref<Object> DribbleRoot() const { return dribbleRoot; }
    void SetDribbleRoot(Ref<Object> root);
    /// The carrier.
    Ref<Object> GetBallAcquiredRoot() const;
    Ref<PlayerBase> getLastCharacterWhiAcquiredBall() const { return lastPlayerWhoAcquiredBall; }
    /// Gives it to whoever's foot it really is at.
    void FixCorrectRootReferences();

    // ---- Carrying

    /// Swings in front of the foot, or settles there. Ignored while play is stopped.
    void Dribble(bool enabled, Ref<Object> footPos);
    /// Holds it at the foot, as against a wall.
    void PauseDribble(bool keepRotation = true, bool detectCollisions = false);
    void ResumeDribble(bool detectCollisions = true);
    /// Swinging in front of the foot, rather than settled there.
    bool dribbleEnabled = false;
    /// Whether it passes through the carrier's foot.
    void IgnoreCollision(bool ignore);
    void IgnoreCollision(Ref<Collider> target, bool ignore);

    // ---- Flight

    /// A shot or a pass, from rest.
    void Shoot(Vec3 force, bool normalShoot, bool isPlayer);
    /// A knock, on top of its velocity.
    void Shoot(Vec3 force);
    /// Sends it off with this velocity, whatever it had: a body that blocks it turns it rather than pushes it.
    void Rebound(Vec3 velocity);
    /// Until it lies still or is taken.
    bool IsBallShotWithPower() const { return isBallShotWithPower; }
    Vec3 GetLastShootPosition() const { return lastShootPosition; }
    bool isPowerTrailActive() const;
    void SetBallCollidedWithWall(bool set);
    /// Since the last shot. A contact in the last moment, as with a post, does not count.
    bool WasBallCollidedWithBall() const;

    Vec3 Position() const { return Self()->Position(); }
    Vec3 getBallVelocity() const;
    float getBallSpeed() const { return glm::length(getBallVelocity()); }
    /// In a straight line, `time` seconds on.
    Vec3 getPredictedPositionOfBall(float time) const;

    // ---- Set-up

    void ResetBall(Ref<Object> resetReference, float xOffset = 0);
    void Freeze(bool status);
    void ApplyMaterial(const PhysicMatWithRB& matData);
    BallState getCurrentState() const;

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    static std::string GetDebugTag() { return "<color=#aaaaff>[BALL CONTROLLER]</color> "; }
    static void Note(const std::string& line);

    void beginGame() { hasGameStarted = true; }
    void ResetGame();
    void EndGame() { onResetVFX.Raise(); }
    void OnShot(Vec3 force, bool normalShoot, bool isPlayer) { Shoot(force, normalShoot, isPlayer); }
    Routine WatchShotDieDown();

    Ref<PlayerBase> Carrier() const;
    void ReportBrokenFoot(const std::string& fault) const;
    void StickTo(Ref<Object> footPos);
    void OnRelease(bool forceRelease);
    void LetGo();
    Tween MoveAhead(float distance, float seconds);
    Tween Spin();
    void StartSwing();
    void PaceSwing();
    void KeepOutOfWalls();

    Ref<RigidBody> body;
    Ref<Collider> solid;
    Ref<Object> dribbleRoot;
    Ref<PlayerBase> lastPlayerWhoAcquiredBall;
    Ref<Collider> currentIgnoredCollider;
    Tween swing, spin;
    std::vector<Ref<Collider>> wallColliders;  ///< Gathered each frame that it is carried; kept to reuse its room.
    bool hasGameStarted = false;
    bool isDribblePaused = false;

    Routine shotWatch;
    bool isBallShotWithPower = false;
    Vec3 lastShootPosition{};
    bool ballCollidedWithWall = false;
    float timeSinceBallCollided = 0;  ///< The game time of that contact.
};

}  // namespace strivix
