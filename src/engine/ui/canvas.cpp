/*
 * Gives the canvas's object a widget and hands the canvas to the UI system on creation.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Canvas::Describe(Description& description) {
    ENGINE_FIELDS(description, sortOrder_, sortsItself_);
}

float Canvas::ScaleFactor() {
    const Vec2 scales = glm::max(World::Current().host.screenSize, 1.0f) / kReferenceSize;
    // The smaller ratio makes both sides fit: a 960x1080 screen gives 0.5 and 1, so 0.5.
    return std::min(scales.x, scales.y);
}

void Canvas::OnBuild(Reader& reader) {
    Self()->GetOrAdd<Widget>();
}

void Canvas::OnCreate() {
    Self()->GetOrAdd<Widget>();
    UiSystem::Get().AddCanvas(this);
}

}  // namespace engine
