#pragma once

namespace engine {

/// Draws the cameras and every canvas over them; the cameras are spared while an opaque backdrop hides them.
/// Needs a current GL context.
void DrawScreen();

}  // namespace engine
