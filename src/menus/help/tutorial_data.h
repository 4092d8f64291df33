#pragma once

#include "app/records/narrative.h"

namespace strivix {

/// The remote asset "Tutorial": the slides of the controls help.
struct TutorialData {
    std::vector<Data> Elements;
    ENGINE_RECORD(Elements)
};

}  // namespace strivix
