/*
 * Gives a graphic its widget, decides whether it takes touches, and keeps its artwork until a
 * different request comes.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/paint/artwork.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

void Graphic::Describe(Description& description) {
    ENGINE_FIELDS(description, color_, takesTouches_);
}

void Graphic::OnBuild(Reader& reader) {
    GetWidget();
}

Ref<Widget> Graphic::GetWidget() const {
    return Self()->GetOrAdd<Widget>();
}

bool Graphic::TakesTouches() const {
    // Without an explicit setting, a listener on the same object decides.
    return takesTouches_ ? *takesTouches_ : Self()->Get<PointerListener>() || Self()->Get<DragListener>();
}

const Artwork& Graphic::ArtworkFor(const PaintRequest& request, Atlas& atlas) {
    // The new request is stored as it is compared with the old; the null check covers the first
    // call.
    if (std::exchange(painted_, request) != request || !artwork_) {
        artwork_ = std::make_shared<Artwork>(Paint(request, atlas));
    }
    return *artwork_;
}

}  // namespace engine
