#pragma once

#include <string>
#include <vector>

namespace strivix {

/// Visible labels that a player cannot read whole: clipped, drawn smaller than the kit's smallest letters, run off the
/// screen's edge, or lying under another label or a picture drawn in front of them; and those that show a text's key
/// rather than the text.
std::vector<std::string> FaultyLabels();

}  // namespace strivix
