/*
 * Describes the mask's two settings, its corner radius and its picture.
 */
#include "engine/ui/mask.h"

#include "engine/scene/description.h"

namespace engine {

ENGINE_COMPONENT(Mask);

void Mask::Describe(Description& description) {
    ENGINE_FIELDS(description, radius_, picture_);
}

}  // namespace engine
