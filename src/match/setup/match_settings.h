#pragma once

#include "app/common.h"

namespace strivix {

class GameController;
class GamePlayUIButtons;
class IControllerManager;

/// Gives the ground and the ball the level's physics, and measures the node maps.
void PrepareEnvironment(GameController& game);
/// Chooses the match's length: the online one against a bot, else one from remote configuration, else the level's.
void SetGameRules(GameController& game);
/// Lays the controls out as the player likes them.
void UpdateGameSettings(GameController& game);
void UpdateGameSettings(IControllerManager& hub, Ref<GamePlayUIButtons> buttons);

}  // namespace strivix
