/*
 * Keeps live components on the lists that cameras and the effect clock go through, and passes
 * sprite settings to a DrawList. An Effect is on both lists: the clock advances it in the Effects
 * phase, and cameras find it as a Drawable.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

class EffectClock final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Effects) return;
        for (const Ref<Effect>& effect : LiveList<Effect>::All()) {
            effect->Advance(effect->unscaledTime_ ? Time::UnscaledDelta() : Time::Delta());
        }
    }
};

void Drawable::Describe(Description& description) {
    ENGINE_FIELDS(description, order_);
}

void Drawable::OnEnable() {
    LiveList<Drawable>::Add(this);
}

void Drawable::OnDisable() {
    LiveList<Drawable>::Remove(this);
}

void PictureDrawable::Describe(Description& description) {
    Drawable::Describe(description);
    ENGINE_FIELDS(description, picture_, color_, glow_, onTop_);
}

void PictureDrawable::BeginSprites(DrawList& list) const {
    // The batch is sorted by the object's position, wherever its quads lie.
    list.BeginSprites({picture_.key, glow_, Order(), onTop_}, Self()->Position());
}

void Effect::Describe(Description& description) {
    PictureDrawable::Describe(description);
    ENGINE_FIELDS(description, unscaledTime_);
}

void Effect::OnEnable() {
    // Puts it on the Drawable list; without this call the effect would advance but no camera would
    // find it.
    PictureDrawable::OnEnable();
    LiveList<Effect>::Add(this);
    World::Use<EffectClock>();
}

void Effect::OnDisable() {
    LiveList<Effect>::Remove(this);
    PictureDrawable::OnDisable();
}

}  // namespace engine
