#pragma once

#include "app/common.h"

namespace strivix {

/// Types a text into a label: the first character at once, then one after each wait of game time, and at most one a
/// frame. The text is laid out whole, so words do not jump between lines, and it may have markup.
///
///     typing = StartRoutine(TypeText(label, Translate(key), 0.01f));
Routine TypeText(Ref<Label> label, std::string text, float secondsPerCharacter);

/// Stops the routine, and shows the label's whole text.
void FinishTyping(const Routine& typing, Ref<Label> label);

}  // namespace strivix
