#pragma once

#include "app/common.h"

namespace strivix::GeneralUtilities {

// Both count game time, and never run the callback inside the call.

/// A tween: killing `setId`, or all tweens, cancels it.
void setDelay(float time, Action callback, std::string setId = "default", Action onUpdateCallback = {});
/// Every delay that was made with the default id.
void CancelDelays();
/// Outlives scene loads, and cannot be cancelled.
void setDelayCR(float time, Action callback);

}  // namespace strivix::GeneralUtilities
