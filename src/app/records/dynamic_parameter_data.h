#pragma once

#include "app/common.h"

namespace strivix {

struct DynamicParameterDataAction {
    int type = 0;  ///< 0 hide, 1 image from a link, 2 remote image, 3 position, 4 rotation, 5 scale.
    std::string value;
    ENGINE_RECORD(type, value)
};

/// A remote change to one element of a screen: an element of the title data "dynamic_parameter_data".
struct DynamicParameterData {
    int id = 0;
    std::string objectPath;
    std::vector<DynamicParameterDataAction> actions;
    ENGINE_RECORD(id, objectPath, actions)
};

}  // namespace strivix
