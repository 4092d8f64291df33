#pragma once

#include "app/common.h"

namespace strivix {

class GamePlayUIController;
struct GamePlayButtonData;
struct PlayerData;

/// How far an outfit or a star raises a character's tuning. Each is a percentage, and counts only within 0..100.
struct StatImpacts {
    float dash = 0;
    float shoot = 0;
    float speed = 0;

    /// Sets the values that stats govern to lie between two records'.
    void Blend(PlayerData& data, const PlayerData& minData, const PlayerData& maxData) const;
    /// Moves them from where they are towards the game's fixed limits.
    void Raise(PlayerData& data) const;
    void Raise(GamePlayButtonData& data) const;

    /// A tuned copy of a user's record: blended when both ends are given, and otherwise raised, along with a copy of
    /// the buttons of `screen`, which may be absent.
    Shared<PlayerData> Apply(const PlayerData& current, Ref<GamePlayUIController> screen, Shared<PlayerData> maxData,
                             Shared<PlayerData> minData) const;
};

}  // namespace strivix
