/*
 * The emitter builds its pool at the start, and at each launch takes the streak at the front of
 * the queue and gives it a colour and a path. The streak then moves itself, and returns through
 * StreakFinished, which hides it and queues it at the back. Both count unscaled time.
 */
#include "match_ui/effects/streak_emitter.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"

namespace strivix {
namespace {

// The list must not be empty, for then no index is valid and `at` throws.
const auto& AnyOf(const auto& choices) {
    return choices.at(CosmeticRandom().Range(0, static_cast<int>(choices.size())));
}

}  // namespace

ENGINE_COMPONENT(Streak);
ENGINE_COMPONENT(StreakEmitter);

void Streak::Describe(Description& description) {
    ENGINE_FIELDS(description, renderers);
}

void Streak::Begin(Color material, float travelTime, Vec3 start, Vec3 end, Ref<StreakEmitter> owner) {
    // Taken once only, since Lerp overwrites the object's scale and leaves it at zero after a
    // trip.
    if (!scale) scale = Self()->LocalScale();
    for (const Ref<PictureDrawable>& renderer : renderers) renderer->SetColor(material);
    from = start;
    to = end;
    duration = travelTime;
    emitter = owner;
    normalisedDuration = 0;
    ready = true;
    // Moved to the start at no size before it is shown, so that it never appears where its last
    // trip ended.
    Lerp(0, 0);
    Self()->SetActive(true);
}

void Streak::OnUpdate() {
    if (!ready) return;
    normalisedDuration += Time::UnscaledDelta() / duration;
    if (normalisedDuration >= 1) return ResetStreak();
    // The size follows half a sine wave: on a trip of 3 seconds it is about 0.71 at 0.75 seconds,
    // full at 1.5, and zero at the end.
    Lerp(normalisedDuration, std::sin(std::numbers::pi_v<float> * normalisedDuration));
}

void Streak::Lerp(float l, float sl) {
    Self()->SetLocalPosition(engine::Lerp(from, to, l));
    Self()->SetLocalScale(scale.value_or(Vec3(1)) * sl);
}

void Streak::ResetStreak() {
    // Clearing the flag here lets one launch return a streak once; OnDisable calls this on idle
    // streaks too, which would otherwise be queued twice.
    if (!std::exchange(ready, false)) return;
    Lerp(1, 0);
    emitter->StreakFinished(this);
}

void StreakEmitter::Describe(Description& description) {
    ENGINE_FIELDS(description, streakSpawnPoints, streakPrefab, totalNumberOfStreaks, spawnDurationOffset,
                  streakMaterials, streakSpawnRange, travelDistance, travelDuration);
}

void StreakEmitter::OnStart() {
    for (int i = 0; i < totalNumberOfStreaks; ++i) {
        allStreaks.push_back(Instantiate<Streak>(streakPrefab, Self()));
        StreakFinished(allStreaks.back());
    }
}

void StreakEmitter::OnUpdate() {
    timer -= Time::UnscaledDelta();
    if (timer >= 0) return;
    // Restarted even if the pool is empty, so that launch is skipped and not postponed.
    timer = spawnDurationOffset;
    if (inactiveStreaks.empty()) return;
    const Vec3 location = GetRandomSpawnLocation();
    inactiveStreaks.front()->Begin(GetRandomMaterial(), travelDuration, location, location + travelDistance, this);
    inactiveStreaks.pop_front();
}

void StreakEmitter::OnDisable() {
    for (const Ref<Streak>& streak : allStreaks) {
        if (streak) streak->ResetStreak();
    }
}

void StreakEmitter::StreakFinished(Ref<Streak> streak) {
    streak->Self()->SetActive(false);
    inactiveStreaks.push_back(streak);
}

Vec3 StreakEmitter::GetRandomSpawnLocation() const {
    Vec3 location = AnyOf(streakSpawnPoints)->LocalPosition();
    // A range of 2 on an axis shifts the place by -1 to 1.
    for (int axis = 0; axis < 3; ++axis) location[axis] += CosmeticRandom().Range(-0.5f, 0.5f) * streakSpawnRange[axis];
    return location;
}

Color StreakEmitter::GetRandomMaterial() const {
    return AnyOf(streakMaterials);
}

}  // namespace strivix
