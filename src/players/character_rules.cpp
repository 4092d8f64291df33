/*
 * Works out speeds, turning, kicks and stuns from a character's PlayerData. The functions keep no
 * state; the one value that carries over between calls is the tiredness, which the caller owns and
 * RestingMove updates.
 */
#include "players/character_rules.h"

#include "engine/scene/time.h"
#include "match/data/player_data.h"

namespace strivix::CharacterRules {

namespace {

constexpr float kLeastPush = 0.3f;  ///< The lightest touch runs at this share of the top speed.
constexpr float kRestingPace = 0.5f;

// The animator's "Move" during a rest.
constexpr float kTiredMove = 2.4f;
constexpr float kTiredMoveWithBall = 0.7f;

// Seconds.
constexpr float kStunClip = 23 / 30.0f;
constexpr float kDashStunClip = 2.1f;
constexpr float kUnanimatedStun = 0.5f;

float TopSpeed(const PlayerData& data, bool withBall) {
    return withBall ? data.velocityWithBall : data.velocityWithoutBall;
}

}  // namespace

float WantedSpeed(const PlayerData& data, Vec3 stick, bool withBall, bool resting) {
    // At a top speed of 6, half a stick gives 3, or 1.5 during a rest. A centred stick still gives
    // 1.8, so standing still is for the caller to decide.
    return TopSpeed(data, withBall) * std::max(glm::length(stick), kLeastPush) * (resting ? kRestingPace : 1);
}

Vec3 Turned(const PlayerData& data, Vec3 direction, Vec3 wanted, bool withBall, float calibration) {
    const float rate = withBall ? data.rotationSpeedWithBall : data.rotationSpeedWithoutBall;
    // The share is reckoned for one fixed step, so calling it once per drawn frame would tie the
    // turning to the frame rate.
    return Lerp(direction, wanted, Time::kFixedDelta * rate * calibration);
}

float ShareOfTopSpeed(const PlayerData& data, Vec3 velocity, bool withBall) {
    const float top = TopSpeed(data, withBall);
    // A top speed of zero gives 0 instead of a division by zero.
    return top > 0 ? glm::length(velocity) / top : 0;
}

float RestingMove(const PlayerData& data, float& tiredness, bool withBall, float step) {
    // Eased on with the ball too, although the constant is returned then, so losing the ball
    // continues from the current value.
    tiredness = Lerp(tiredness, kTiredMove, step * data.deaccelaration);
    return withBall ? kTiredMoveWithBall : tiredness;
}

Vec3 KickForce(const PlayerData& data, ShotType type, Vec3 heading) {
    if (type == ShotType::SuperShot) return {};
    const bool power = type == ShotType::PowerShot;
    const float speed = power ? data.powerShootSpeed : data.normalShootSpeed;
    const float elevation = glm::radians(power ? data.powerShootAngle : data.normalShootAngle);
    // A speed of 10 at 30 degrees gives about 8.7 along the heading and 5 upwards. The heading
    // should be level and of length 1 for that.
    return speed * (std::cos(elevation) * heading + std::sin(elevation) * kUp);
}

float StunSeconds(const PlayerData& data, bool isDash, bool animated) {
    if (!animated) return data.stunTime + kUnanimatedStun;
    return isDash ? data.dashStunTime + kDashStunClip : data.stunTime + kStunClip;
}

}  // namespace strivix::CharacterRules
