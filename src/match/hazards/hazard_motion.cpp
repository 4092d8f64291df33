/*
 * Moves hazards from anchor to anchor and gives them a way to leave. Roam chains itself: each
 * finished leg picks a new target and starts another. Leave first stops that chain through the
 * shared motion id, then returns a tween on which the caller hangs the clean-up.
 */
#include "match/hazards/hazard_motion.h"

#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace strivix::HazardMotion {
namespace {

constexpr int kFarthestChoices = 10;

Vec3 getFarthestPosition(Vec3 from, Anchors anchors) {
    if (anchors.empty()) return from;
    std::ranges::stable_sort(anchors, std::greater(),
                             [&](Ref<Object> anchor) { return glm::distance(anchor->Position(), from); });
    // The upper bound is excluded: 25 anchors give an index from 0 to 9, and 4 give 0 to 3.
    return anchors[Random().Range(0, std::min<int>(kFarthestChoices, anchors.size()))]->Position();
}

void SetAlpha(Ref<Object> hazard, float alpha) {
    for (const Ref<MeshRenderer>& renderer : hazard->GetAllInChildren<MeshRenderer>()) {
        Color color = renderer->GetColor("_Color").value_or(kWhite);
        color.a = alpha;
        renderer->SetColor("_Color", color);
    }
}

}  // namespace

void Roam(Ref<Object> hazard, const Anchors& anchors, float speed, float delay) {
    const Vec3 targetPoint = getFarthestPosition(hazard->Position(), anchors);
    XDebug::Log(Format("[MiniEventController]: Moving Mini event to ({0}, {1}, {2})", targetPoint.x, targetPoint.y,
                       targetPoint.z),
                Mask::MiniEvent);
    // The third argument is a speed here, so 6 metres at 2 metres a second take 3 seconds. The
    // next leg is started without a delay, so only the first one waits.
    Tweens::Move(hazard, targetPoint, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .SetId(kMotion)
        .OnComplete({hazard, [=] { Roam(hazard, anchors, speed); }});
}

Tween Leave(Ref<Object> hazard, const MiniEvent& kind) {
    XDebug::Log("[MiniEventController]: Begin mini event kill", Mask::MiniEvent);
    // The id is shared, so this stops the other roaming pieces too. A move still under way would
    // compete with the rise below.
    Tweens::Kill(kMotion);
    switch (kind.spawnType) {
        case MiniEvent::SpawnType::ScaleUp:
            return Tweens::Scale(hazard, 0.0f, kind.scaleDuration).SetEase(kind.reverseScaleEase).SetId(kScaling);
        case MiniEvent::SpawnType::Falling:
            return Tweens::Move(hazard, hazard->Position() + kUp * kind.dropHeight, kind.dropTime)
                .SetEase(kind.reverseDropEase)
                .SetId(kDropping);
        default:
            return Tweens::Value(1, 0, kind.fadeTime, {hazard, [hazard](float alpha) { SetAlpha(hazard, alpha); }})
                .SetEase(kind.reverseFadeEase)
                .SetId(kFade);
    }
}

}  // namespace strivix::HazardMotion
