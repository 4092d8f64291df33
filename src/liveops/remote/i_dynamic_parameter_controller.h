#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// Title data's changes to elements of the screens. They last until the scene is loaded again.
class IDynamicParameterController : public IControllerBase {
public:
    ENGINE_NESTED_ENUM(DynamicParameterDataActionType, DEACTIVATE_GAMEOBJECT, CHANGE_SPRITE_BY_DOWNLOADING_IMAGE,
                       CHANGE_SPRITE_BY_ADDRESSABLE_IMAGE, SET_LOCAL_POSITION, SET_LOCAL_EULER_ROTATION,
                       SET_LOCAL_SCALE)

    /// A faulty parameter is logged, and the others still apply.
    virtual void ApplyDynamicParameterActions() = 0;
};

}  // namespace strivix
