#pragma once

#include "app/common.h"
#include "engine/tween/ease.h"

namespace strivix {

/// How a carried ball swings in front of the foot.
struct BallData {
    float pingPongSpeed = 0;  ///< Seconds of a half swing.
    Ease pingPongEase = Ease::OutQuad;
    float dribbleDistance = 0;        ///< Metres ahead of the foot.
    float ballResetYPosition = 0;     ///< Its height in the world while it is carried.
    float dribbleRotationCycles = 0;  ///< Turns in a half swing.
    Ease dribbleRotationEase = Ease::Unset;
    float lowDribbleLocomotionScale = 0.7f;  ///< The time scales of swing and spin while the carrier is slow.
    float lowDribbleRotationTimeScale = 0.7f;
    ENGINE_RECORD(pingPongSpeed, pingPongEase, dribbleDistance, ballResetYPosition, dribbleRotationCycles,
                  dribbleRotationEase, lowDribbleLocomotionScale, lowDribbleRotationTimeScale)

    void CopyData(const BallData& other) { *this = other; }
};

}  // namespace strivix
