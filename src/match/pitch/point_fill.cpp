/*
 * Lets a scene file set the three kinds by field name; the component does nothing further itself.
 */
#include "match/pitch/point_fill.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(PointFill);

void PointFill::Describe(Description& description) {
    ENGINE_FIELDS(description, areaType, zoneType, nodeType);
}

}  // namespace strivix
