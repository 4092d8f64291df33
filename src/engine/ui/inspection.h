#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

/// Something on screen, as a test sees it.
struct ScreenItem {
    Ref<Object> object;
    std::string text;      ///< Without markup; for a control, that of its first visible label.
    Rect rect;             ///< The visible part, in pixels from the bottom left.
    bool clipped = false;  ///< For a label: some of its text does not fit.
};

/// The labels that can be seen, back to front.
std::vector<ScreenItem> VisibleLabels();
/// The listeners that a touch on their centre would reach, leaving out controls that are locked.
std::vector<ScreenItem> ReachableControls();
/// Whether the object's widget is active, on screen, and not faded or scaled to nothing.
bool IsOnScreen(Ref<Object> object);

}  // namespace engine
