#pragma once

#include "app/common.h"

namespace strivix {

class AI_Level_Structure;

/// Two goal-line markers take each other's place, and turn round.
void ChangeEnds(Object& first, Object& second);
/// The boards of each half wear its defenders' colour.
void SwapBoardColors(AI_Level_Structure& first, AI_Level_Structure& second);

}  // namespace strivix
