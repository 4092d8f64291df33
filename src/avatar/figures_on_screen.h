#pragma once

#include <vector>

#include "app/common.h"
#include "engine/ui/screen_layers.h"

namespace strivix {

class ConfigureCharacter;

/// A dressed figure as the screen shows it.
struct FigureOnScreen {
    Ref<ConfigureCharacter> figure;
    Rect rect;  ///< Around all that it wears, in pixels from the bottom left.
};

/// Where the live dressed figures stand on the screen that these layers make: the bounds in the world of what each
/// wears, as a camera that sees them shows it, on the screen behind the layers or in a picture that one of them
/// shows. Where an opaque panel in front hides one whole, it is not there.
std::vector<FigureOnScreen> FiguresOnScreen(const std::vector<ScreenLayer>& layers);

}  // namespace strivix
