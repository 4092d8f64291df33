#include "main/driver/returning_player.h"

namespace strivix {

void BecomeReturningPlayer(Desktop& desktop, const engine::Json& save) {}  // PENDING

}  // namespace strivix
