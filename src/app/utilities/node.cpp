/*
 * Registers the component with the engine and describes its neighbours as a field.
 */
#include "app/utilities/node.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Node);

void Node::Describe(Description& description) {
    ENGINE_FIELDS(description, m_Connections);
}

}  // namespace strivix
