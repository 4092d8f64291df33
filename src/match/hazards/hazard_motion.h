#pragma once

#include "engine/tween/tween.h"
#include "match/hazards/mini_event.h"

/// How a hazard and its pieces alike move about and leave.
namespace strivix::HazardMotion {

using Anchors = std::vector<Ref<Object>>;

inline constexpr char kScaling[] = "ME_Scaling", kDropping[] = "ME_Dropping", kMotion[] = "ME_Motion",
                      kFade[] = "ME_Fade";

/// Sends it again and again to one of the ten anchors farthest from it, at this many metres a second.
void Roam(Ref<Object> hazard, const Anchors& anchors, float speed, float delay = 0);
/// Shrinks, rises or fades away.
Tween Leave(Ref<Object> hazard, const MiniEvent& kind);

}  // namespace strivix::HazardMotion
