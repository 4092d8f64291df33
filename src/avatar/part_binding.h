#pragma once

#include "app/common.h"

namespace strivix {

/// Makes the part's mesh follow the skeleton, in place of the placeholder. Returns the mesh, if it has one.
Ref<MeshRenderer> BindPart(Ref<Object> part, Ref<Object> skeleton, Ref<Object> placeholder);

}  // namespace strivix
