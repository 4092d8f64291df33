#pragma once

namespace strivix {

class GameController;

/// Acts on this frame's keys, which reach the game only when it was started for a developer.
void SetUpEditorOrPCInputs(GameController& game);

}  // namespace strivix
