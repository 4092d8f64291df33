/*
 * Records the object's position each frame as a mark and draws the marks as a ribbon. Advance
 * keeps one mark past the lifetime, which AddTo needs to place the tail's end between two marks.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kShortestStep = 0.02f;  // Anything shorter has no reliable direction.

}  // namespace

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::AddTo(DrawList& list) const {
    std::vector<Vec3> path;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        Vec3 position = marks_[i].position;
        if (i > 0 && marks_[i].age > lifetime_) {  // The tail slides along its last step instead of dropping it.
            const Mark& newer = marks_[i - 1];
            // With a lifetime of 0.3 and marks aged 0.28 and 0.32, the end lies halfway between
            // them.
            position = Lerp(newer.position, position, InverseLerp(newer.age, marks_[i].age, lifetime_));
        }
        if (path.empty() || glm::distance(path.back(), position) >= kShortestStep) path.push_back(position);
    }
    BeginSprites(list);
    style_.AddTo(list, path, GetColor());
}

void TrailRenderer::Describe(Description& description) {
    Effect::Describe(description);
    ENGINE_FIELDS(description, lifetime_);
    ENGINE_METHOD(description, Clear);
    style_.ListFields(description);
}

void TrailRenderer::OnDisable() {
    Clear();
    Effect::OnDisable();
}

void TrailRenderer::Advance(float seconds) {
    if (seconds <= 0) return;
    // Ageing comes before the push, so the new mark starts at age 0.
    for (Mark& mark : marks_) mark.age += seconds;
    marks_.push_front({Self()->Position(), 0});
    while (marks_.size() > 1 && marks_[marks_.size() - 2].age >= lifetime_) marks_.pop_back();
}

}  // namespace engine
