/*
 * Outlines the mesh renderers found under its object; switching off keeps the flag and sets the
 * same outline at width 0, so there is no separate call to remove it.
 */
#include "economy/club/highlight_effect.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(HighlightEffect);

void HighlightEffect::Describe(Description& description) {
    ENGINE_FIELDS(description, color, width);
}

void HighlightEffect::SetHighlighted(bool on) {
    highlighted = on;
    Refresh();
}

void HighlightEffect::Refresh() {
    for (const Ref<MeshRenderer>& renderer : Self()->GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->SetOutline(color, highlighted ? width : 0);
    }
}

}  // namespace strivix
