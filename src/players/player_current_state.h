/*
 * A plain record of one moment in a character's play, with its vectors kept as text; the static
 * formatter also serves log messages that need a position.
 */
#pragma once

#include "app/common.h"
#include "engine/core/format.h"
#include "players/game_play_enums.h"

namespace strivix {

/// A character as crash reports describe it.
struct PlayerCurrentState {
    std::string name;
    PlayerState currentState = PlayerState::IDLE;
    std::string position;
    std::string rotation;  ///< Degrees.
    bool hasBall = false;
    ENGINE_RECORD(name, currentState, position, rotation, hasBall)

    static std::string ConvertVectorToString(Vec3 vector) {
        return Format("({0}, {1}, {2})", vector.x, vector.y, vector.z);
    }
};

}  // namespace strivix
