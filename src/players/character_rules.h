#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {
struct PlayerData;
}  // namespace strivix

/// What is the same for the characters of offline and of online matches.
namespace strivix::CharacterRules {

// Seconds.
inline constexpr float m_DashMovementDiration = 0.5f;
inline constexpr float m_FailedDashMovementDuration = 14 / 30.0f;  ///< The moving part of a tackle.
inline constexpr float m_FailedDashTotalDuration = 26 / 30.0f;
inline constexpr float kDashAimAhead = 0.25f;  ///< A dash goes to where the ball will be by then.
inline constexpr float kDashTurn = 0.1f;
inline constexpr float kSlide = 0.5f;  ///< To a stop, when play is interrupted.
inline constexpr float kShieldLasts = 4;
inline constexpr float kGoalkeeperLasts = 6;

/// The speed that the stick asks for, before any boost.
float WantedSpeed(const PlayerData& data, Vec3 stick, bool withBall, bool resting);
/// `direction` one step further round towards `wanted`.
Vec3 Turned(const PlayerData& data, Vec3 direction, Vec3 wanted, bool withBall, float calibration);
float ShareOfTopSpeed(const PlayerData& data, Vec3 velocity, bool withBall);
/// The animator's "Move" during a rest. It eases `tiredness` on by a step of that many seconds.
float RestingMove(const PlayerData& data, float& tiredness, bool withBall, float step);

/// The impulse of a kick. A super shot has no tuning, and does not move the ball.
Vec3 KickForce(const PlayerData& data, ShotType type, Vec3 heading);
float StunSeconds(const PlayerData& data, bool isDash, bool animated);

}  // namespace strivix::CharacterRules
