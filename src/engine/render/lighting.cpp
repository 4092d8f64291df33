/*
 * Enabled components register in a live list, which a lookup by layer searches for the atmosphere
 * to use.
 */
#include "engine/render/lighting.h"

#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(Lighting);

Atmosphere Lighting::For(LayerMask layers) {
    Atmosphere atmosphere;
    for (const Ref<Lighting>& lighting : LiveList<Lighting>::All()) {
        if (!layers.Contains(lighting->Self()->GetLayer())) continue;
        // Later matches overwrite earlier ones.
        atmosphere = lighting->atmosphere_;
        // Has to follow the copy, which would otherwise replace the object's current position.
        atmosphere.center = lighting->Self()->Position();
    }
    return atmosphere;
}

void Lighting::Describe(Description& description) {
    atmosphere_.ListFields(description);
}

void Lighting::OnEnable() {
    LiveList<Lighting>::Add(this);
}

void Lighting::OnDisable() {
    LiveList<Lighting>::Remove(this);
}

}  // namespace engine
