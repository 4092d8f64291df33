#pragma once

#include "app/common.h"

namespace strivix {

class GameController;
struct LevelData;

/// Turns the match request into a level, and starts loading its scenery.
class LevelLoader {
public:
    explicit LevelLoader(GameController& game) : game(game) {}

    /// False, and logged, if there is no such level.
    bool LoadLevelScene();

private:
    bool FindHub();
    Shared<LevelData> ChooseLevelList() const;
    Shared<LevelData> EventLevelList() const;
    void ChargeEventTicket() const;

    GameController& game;
};

}  // namespace strivix
